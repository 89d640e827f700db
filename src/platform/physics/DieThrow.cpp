#include "platform/physics/DieThrow.h"

#include <algorithm>

#include "platform/physics/DiceWorldConfig.h"
#include "platform/physics/DieConfig.h"
#include "platform/random/Random.h"

namespace rh {

DieThrow DieThrow::Typical(Random& rng, const DiceWorldConfig& table, const DieConfig& die, int index,
                           int count) {
    const float edge = die.Edge;
    count = std::max(count, 1);
    // Side by side across the table, 1.6 edges apart, kept a die's width off the side walls.
    const float spacing = 1.6f * edge;
    const float halfSpan = std::max(0.0f, 0.5f * table.Width - edge);
    float x = (static_cast<float>(index) - 0.5f * static_cast<float>(count - 1)) * spacing;
    x = std::clamp(x + rng.Range(-0.2f, 0.2f) * edge, -halfSpan, halfSpan);
    const float y = std::min(rng.Range(2.0f, 3.0f) * edge, table.WallHeight - edge);
    const float z = -0.5f * table.Depth + 1.5f * edge;

    DieThrow t;
    t.Position = {x, y, z};
    t.Rotation = rng.Rotation();
    // Forward speed in units/s, scaled with the table so that the dice cross most of it.
    const float forward = rng.Range(0.5f, 0.9f) * table.Depth;
    const Vec3 velocity{rng.Range(-2.0f, 2.0f), rng.Range(0.0f, 4.0f), forward};
    t.Impulse = velocity * die.Mass;
    const float spin = 16.0f;  // rad/s per axis at most
    t.Spin = {rng.Range(-spin, spin), rng.Range(-spin, spin), rng.Range(-spin, spin)};
    return t;
}

}  // namespace rh
