#pragma once

#include <SDL.h>

#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"

namespace rh {

class Engine;
class SvgSprites;

/// Draws the DiceWorld's table and dice with a perspective camera above the near end of the
/// table, looking down at it, placed in proportion to the table's depth: the floor of the active DiceTableView, then every active
/// DieView whose die is in the world, farthest first. Each die shows its visible faces (outward
/// normal towards the eye) textured with its face sprites and shaded by how much the normal
/// faces a fixed light. World +x is to the right of the picture, +z (the far end) up.
class CubeRenderer {
public:
    CubeRenderer(SDL_Renderer* renderer, SvgSprites& sprites);

    /// Draws into an output of w x h pixels. Nothing without a dice physics system.
    void Draw(Engine& engine, int w, int h);

    /// The pixel a world point projects to, for an output of w x h, with the camera of the last
    /// Draw (before any: the default table's); false behind the eye.
    bool Project(Vec3 world, int w, int h, Vec2* pixel) const;

private:
    SDL_Renderer* renderer_;
    SvgSprites* sprites_;
    Vec3 eye_;
    Vec3 target_;
};

}  // namespace rh
