#include <gtest/gtest.h>

#include "platform/physics/DieFaces.h"

namespace rh {
namespace {

TEST(DieFaces, LayOutRotationTurnsTheAskedFaceUp) {
    for (int face = 0; face < DieFaces::kCount; ++face) {
        const Quat q = DieFaces::LayOutRotation(face);
        const Vec3 normal = q.Rotate(DieFaces::LocalNormal(face));
        EXPECT_NEAR(normal.y, 1.0f, 1e-5f) << "face " << face;
        EXPECT_EQ(DieFaces::FaceUp(q), face);
    }
}

TEST(DieFaces, FaceOutsideRangeTakesFaceZero) {
    for (int face : {-1, 6, 99}) EXPECT_EQ(DieFaces::FaceUp(DieFaces::LayOutRotation(face)), 0) << face;
}

TEST(DieFaces, ReadsTheFaceClosestToUpOnATiltedDie) {
    // From the identity (face 5 up, face 0 forward): a positive turn about x brings forward down
    // and so the back (2) up; a positive turn about z brings the right (3) up.
    struct Case {
        Vec3 axis;
        float degrees;
        int face;
    };
    const Case cases[] = {
        {{1, 0, 0}, 30.0f, 5}, {{1, 0, 0}, 50.0f, 2},  {{1, 0, 0}, -50.0f, 0}, {{0, 0, 1}, 40.0f, 5},
        {{0, 0, 1}, 50.0f, 3}, {{0, 0, 1}, -50.0f, 1}, {{1, 0, 0}, 150.0f, 4}, {{0, 1, 0}, 170.0f, 5},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DieFaces::FaceUp(Quat::AxisAngle(c.axis, c.degrees)), c.face)
            << "turn of " << c.degrees << " about (" << c.axis.x << "," << c.axis.y << "," << c.axis.z << ")";

    // A laid-out die tilted by 30 degrees about any horizontal axis keeps its face.
    for (int face = 0; face < DieFaces::kCount; ++face)
        for (const Vec3 axis : {Vec3{1, 0, 0}, Vec3{0, 0, 1}, Vec3{1, 0, 1}})
            EXPECT_EQ(DieFaces::FaceUp(Quat::AxisAngle(axis, 30.0f) * DieFaces::LayOutRotation(face)), face);
}

}  // namespace
}  // namespace rh
