#pragma once

#include "platform/math/Quat.h"
#include "platform/math/Vec3.h"

namespace rh {

/// The face numbering of a die and its tie to the die's local axes (right +x, up +y,
/// forward +z): face 0 forward, 1 left (-x), 2 back (-z), 3 right, 4 down, 5 up. The face
/// art of every die follows this numbering.
class DieFaces {
public:
    static constexpr int kCount = 6;

    /// The face whose outward direction is closest to world up (+y) for a die turned by
    /// rotation. Candidates are tried in the order up, down, right, left, forward, back, and one
    /// replaces the best so far only when strictly closer, so an exact tie goes to the earlier.
    static int FaceUp(const Quat& rotation);

    /// A fixed rotation that leaves face up. A value outside 0..5 takes face 0's rotation.
    static Quat LayOutRotation(int face);

    /// The outward direction of face in the die's own axes (face 0's for a value outside 0..5).
    static Vec3 LocalNormal(int face);
};

}  // namespace rh
