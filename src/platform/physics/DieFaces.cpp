#include "platform/physics/DieFaces.h"

#include <array>
#include <cmath>

namespace rh {

namespace {

struct Euler {
    float x, y, z;  // degrees, applied z, then x, then y
};

// Rotations that lay a die out with each face up. Faces 1, 3, 4 and 5 use the long-standing
// layout turns. Faces 0 and 2 use each other's old turns: the old turn "for face 0" left face 2
// up and the one "for face 2" left face 0 up, so a laid-out die showed and read the wrong face.
constexpr std::array<Euler, DieFaces::kCount> kLayOut = {{
    {270.0f, 0.0f, 0.0f},    // 0: forward turned up
    {0.0f, 90.0f, -90.0f},   // 1: left turned up
    {90.0f, 0.0f, 180.0f},   // 2: back turned up
    {0.0f, -90.0f, 90.0f},   // 3: right turned up
    {180.0f, 180.0f, 0.0f},  // 4: down turned up
    {0.0f, 180.0f, 0.0f},    // 5: up stays up
}};

constexpr std::array<Vec3, DieFaces::kCount> kNormals = {{
    {0.0f, 0.0f, 1.0f},
    {-1.0f, 0.0f, 0.0f},
    {0.0f, 0.0f, -1.0f},
    {1.0f, 0.0f, 0.0f},
    {0.0f, -1.0f, 0.0f},
    {0.0f, 1.0f, 0.0f},
}};

// The order in which faces are tried; it settles exact ties.
constexpr std::array<int, DieFaces::kCount> kReadOrder = {5, 4, 3, 1, 0, 2};

bool Valid(int face) { return face >= 0 && face < DieFaces::kCount; }

}  // namespace

int DieFaces::FaceUp(const Quat& rotation) {
    const Vec3 worldUp{0.0f, 1.0f, 0.0f};
    int best = -1;
    // Deviation from straight up: 0 up, 1 horizontal, 2 down. One of a cube's six directions
    // always deviates by less than 1, so some face is always found.
    float bestDeviation = 1.0f;
    for (int face : kReadOrder) {
        const Vec3 d = rotation.Rotate(kNormals[static_cast<std::size_t>(face)]);
        const float deviation = std::fabs(d.Dot(worldUp) - 1.0f);
        if (deviation < bestDeviation) {
            bestDeviation = deviation;
            best = face;
        }
    }
    return best;
}

Quat DieFaces::LayOutRotation(int face) {
    const Euler& e = kLayOut[static_cast<std::size_t>(Valid(face) ? face : 0)];
    return Quat::Euler(e.x, e.y, e.z);
}

Vec3 DieFaces::LocalNormal(int face) { return kNormals[static_cast<std::size_t>(Valid(face) ? face : 0)]; }

}  // namespace rh
