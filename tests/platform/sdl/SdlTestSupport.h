#pragma once

#include <SDL.h>

#include <cstdlib>
#include <string>

namespace rh::test {

/// Compares two ARGB8888 surfaces: a pixel differs when any channel differs by more than
/// `tolerance`; returns the share of differing pixels (1 when the sizes differ).
inline double DifferingShare(SDL_Surface* a, SDL_Surface* b, int tolerance) {
    if (!a || !b || a->w != b->w || a->h != b->h) return 1.0;
    long differing = 0;
    for (int y = 0; y < a->h; ++y) {
        const auto* ra = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(a->pixels) + y * a->pitch);
        const auto* rb = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(b->pixels) + y * b->pitch);
        for (int x = 0; x < a->w; ++x) {
            for (int shift = 0; shift < 32; shift += 8) {
                const int ca = static_cast<int>((ra[x] >> shift) & 0xFF);
                const int cb = static_cast<int>((rb[x] >> shift) & 0xFF);
                if (std::abs(ca - cb) > tolerance) {
                    ++differing;
                    break;
                }
            }
        }
    }
    return static_cast<double>(differing) / (static_cast<double>(a->w) * a->h);
}

/// The pixel at (x, y) of an ARGB8888 surface.
inline Uint32 PixelAt(SDL_Surface* s, int x, int y) {
    return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch)[x];
}

}  // namespace rh::test
