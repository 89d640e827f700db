#pragma once

#include <SDL.h>

#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"

namespace rh {

class Engine;
class SvgSprites;

/// Draws the DiceWorld's table and dice with a fixed perspective camera above the near end of
/// the table, looking down at it: the floor of the active DiceTableView, then every active
/// DieView whose die is in the world, farthest first. Each die shows its visible faces (outward
/// normal towards the eye) textured with its face sprites and shaded by how much the normal
/// faces a fixed light. World +x is to the right of the picture, +z (the far end) up.
class CubeRenderer {
public:
    CubeRenderer(SDL_Renderer* renderer, SvgSprites& sprites) : renderer_(renderer), sprites_(&sprites) {}

    /// Draws into an output of w x h pixels. Nothing without a dice physics system.
    void Draw(Engine& engine, int w, int h);

    /// The pixel a world point projects to, for an output of w x h; false behind the eye.
    bool Project(Vec3 world, int w, int h, Vec2* pixel) const;

private:
    SDL_Renderer* renderer_;
    SvgSprites* sprites_;
};

}  // namespace rh
