/*
 * Checks that a die's component, its physics body and its view agree on the face that is up, on
 * the position and on the body's lifetime. The bodies live in the physics system's world and are
 * reached through the id in RB. The last test covers the preview row, whose images follow the
 * rolled faces of the dice handed to it.
 */
#include "dice/DiceDummy.h"

#include <gtest/gtest.h>

#include "dice/DicePreview.h"
#include "platform/physics/DieFaces.h"
#include "platform/render/DieView.h"
#include "platform/ui/Image.h"
#include "RollerFixture.h"

namespace rh {
namespace {

using testing_dice::RollerFixture;

DiceDummy& MakeDummy(RollerFixture& f) {
    SceneObject* o = f.templates.Instantiate("DieResource", f.engine);
    return *o->GetComponent<DiceDummy>();
}

TEST(DiceDummy, SetFaceUpReadsBackTheFaceAsked) {
    RollerFixture f;
    DiceDummy& d = MakeDummy(f);
    // Face asked -> face read: each face as itself, anything outside 0..5 acts as 0.
    const std::vector<std::pair<int, int>> table = {{2, 2}, {0, 0}, {1, 1}, {3, 3}, {4, 4}, {5, 5}, {6, 0}, {-1, 0}};
    for (auto [asked, read] : table) {
        d.SetFaceUp(asked);
        EXPECT_EQ(d.GetFaceUP(), read) << "asked " << asked;
        // The die is at rest as soon as the face is set, with no tick in between.
        EXPECT_TRUE(d.IsSleeping());
    }
}

TEST(DiceDummy, BodyViewAndPoseFollowTheComponent) {
    RollerFixture f;
    DiceDummy& d = MakeDummy(f);
    auto& world = f.engine.GetSystem<DicePhysicsSystem>()->World();
    ASSERT_TRUE(world.Contains(d.RB));
    const DieView* view = d.GetComponent<DieView>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->die, d.RB);
    EXPECT_EQ(view->faces[4], "r4");
    d.MoveTo({1.0f, 0.5f, 2.0f});
    f.engine.Tick(RollerFixture::kStep);
    EXPECT_NEAR(d.Object().WorldPosition().x, 1.0f, 1e-3f);
    EXPECT_NEAR(d.Object().WorldPosition().z, 2.0f, 1e-3f);
    // Copied first, because the component must not be read after its object is destroyed. The body
    // has to be gone at once, without a tick.
    const DieId id = d.RB;
    f.engine.Destroy(d.Object());
    EXPECT_FALSE(world.Contains(id));
}

TEST(DiceDummy, TiltedDieReadsTheFaceClosestToUp) {
    RollerFixture f;
    DiceDummy& d = MakeDummy(f);
    auto& world = f.engine.GetSystem<DicePhysicsSystem>()->World();
    for (int face = 0; face < DieFaces::kCount; ++face)
        for (const Vec3 axis : {Vec3{1, 0, 0}, Vec3{0, 0, 1}, Vec3{1, 0, 1}}) {
            // A die leaning 30 degrees off its face, placed in the air and read before any
            // step: its face is still the closest to up.
            DieThrow lean;
            lean.Position = {0.0f, 3.0f, 0.0f};
            // The face is turned up first and the lean about a horizontal axis comes on top. The
            // face then stands 30 degrees from up and its neighbours at least 60, so the answer is
            // clear.
            lean.Rotation = Quat::AxisAngle(axis, 30.0f) * DieFaces::LayOutRotation(face);
            world.Throw(d.RB, lean);
            EXPECT_EQ(d.GetFaceUP(), face) << "face " << face;
        }
}

TEST(DicePreviewController, SetupReplacesTheRowAndNothingLeavesItEmpty) {
    RollerFixture f;
    DicePreviewController& row = *f.roller->DicePreviewController;
    f.roller->Object().SetActive(true);
    row.Setup({});
    EXPECT_EQ(row.Object().ChildCount(), 0u);
    auto dice = RollerFixture::StandardDice();
    dice[0]->RolledFace = 2;
    dice[3]->RolledFace = 5;
    row.Setup({dice[0], dice[3]});
    ASSERT_EQ(row.Object().ChildCount(), 2u);
    EXPECT_EQ(row.Object().Child(0)->GetComponent<Image>()->sprite, "r2");
    EXPECT_EQ(row.Object().Child(1)->GetComponent<Image>()->sprite, "w5");
    row.Setup({dice[1]});
    ASSERT_EQ(row.Object().ChildCount(), 1u);
    // This die was never given a face, so it shows face 0.
    EXPECT_EQ(row.Object().Child(0)->GetComponent<Image>()->sprite, "r0");
    row.Setup({});
    EXPECT_EQ(row.Object().ChildCount(), 0u);
}

}  // namespace
}  // namespace rh
