#include <gtest/gtest.h>

#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/Physics2D.h"
#include "platform/render/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Canvas.h"

namespace rh {
namespace {

// Two games in one process: each engine's cameras, canvases and colliders are its own, kept
// in the order they were enabled, and leave their list when disabled or destroyed.
TEST(LiveList, EachEngineListsOnlyItsOwnEnabledComponents) {
    Engine a;
    Engine b;
    SceneObject& boxA = a.CreateObject("BoxA");
    boxA.AddComponent<BoxCollider2D>();
    SceneObject& boxB = b.CreateObject("BoxB");
    auto& colliderB = boxB.AddComponent<BoxCollider2D>();
    SceneObject& boxB2 = b.CreateObject("BoxB2");
    boxB2.AddComponent<BoxCollider2D>();
    auto& camA = a.CreateObject("CamA").AddComponent<Camera>();
    auto& camB = b.CreateObject("CamB").AddComponent<Camera>();
    a.CreateObject("CanvasA").AddComponent<Canvas>();

    ASSERT_EQ(Physics2D::OverlapPointAll(a, {0, 0}).size(), 1u);
    EXPECT_EQ(&Physics2D::OverlapPointAll(a, {0, 0})[0]->Object(), &boxA);
    const auto inB = Physics2D::OverlapPointAll(b, {0, 0});
    ASSERT_EQ(inB.size(), 2u);
    EXPECT_EQ(&inB[0]->Object(), &boxB);
    EXPECT_EQ(&inB[1]->Object(), &boxB2);
    EXPECT_EQ(Physics2D::OverlapCollider(colliderB).size(), 1u);  // BoxB2 only, not BoxA
    EXPECT_EQ(Camera::FindFor(boxA), &camA);
    EXPECT_EQ(Camera::FindFor(boxB), &camB);
    EXPECT_EQ(Canvas::AllCanvases(a).size(), 1u);
    EXPECT_TRUE(Canvas::AllCanvases(b).empty());

    colliderB.SetEnabled(false);
    boxB2.SetActive(false);
    EXPECT_TRUE(Physics2D::OverlapPointAll(b, {0, 0}).empty());
    boxB2.SetActive(true);
    EXPECT_EQ(Physics2D::OverlapPointAll(b, {0, 0}).size(), 1u);
    b.Destroy(camB.Object());
    EXPECT_EQ(Camera::FindFor(boxB), nullptr);
    EXPECT_EQ(Camera::FindFor(boxA), &camA);
}

}  // namespace
}  // namespace rh
