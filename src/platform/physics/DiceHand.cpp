#include "platform/physics/DiceHand.h"

#include "platform/random/Random.h"

namespace rh {

Vec3 DiceHand::SlotPosition(int slot) const {
    if (slot < 0) slot = 0;
    const int row = slot / 2;
    const int column = slot % 2;
    // The first row is centred on the origin; later rows start a whole offset to the left,
    // as the roller has always laid them out.
    const float x = row == 0 ? (static_cast<float>(column) - 0.5f) * OffsetX
                             : (static_cast<float>(column) - 1.0f) * OffsetX;
    const float r = static_cast<float>(row);
    return Origin + Vec3{x, r * OffsetY, (r - 0.5f) * OffsetZ};
}

DieThrow DiceHand::Throw(Random& rng, int slot) const {
    DieThrow t;
    t.Position = SlotPosition(slot);
    t.Rotation = rng.Rotation();
    t.Impulse = {rng.Range(ForceMin.x, ForceMax.x), rng.Range(ForceMin.y, ForceMax.y),
                 rng.Range(ForceMin.z, ForceMax.z)};
    if (SpinMax > 0.0f)
        t.Spin = {rng.Range(-SpinMax, SpinMax), rng.Range(-SpinMax, SpinMax), rng.Range(-SpinMax, SpinMax)};
    return t;
}

}  // namespace rh
