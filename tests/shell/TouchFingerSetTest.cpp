/*
 * Holds one finger on, then off, a box and checks that the handler reports a world point on each
 * tick while it is enabled and the finger is over its collider.
 */
#include <vector>

#include "shell/TouchFingerSet.h"
#include "shell/TouchHandlerFixture.h"

namespace rh {
namespace {

using TouchFingerSetTest = TouchHandlerFixture;

TEST_F(TouchFingerSetTest, HeldFingerOnTheObjectReportsItsWorldPointEveryFrame) {
    SceneObject& box = BoxObject("Box", {10, 10});
    auto& set = box.AddComponent<TouchFingerSet>();
    std::vector<std::vector<float>> points;
    set.OnFingerSet.AddListener([&](const ActionArgs& args) {
        EXPECT_EQ(args.sender, &box);
        points.push_back(args.values);
    });

    touch_.PressDown(1, ScreenOf({10.5f, 9.5f}));
    engine_.Tick(kDt);
    engine_.Tick(kDt);
    touch_.PressMove(1, ScreenOf({9.5f, 10.5f}));
    engine_.Tick(kDt);
    // Three ticks, three reports: the second repeats the point because the finger is held still.
    EXPECT_EQ(points, (std::vector<std::vector<float>>{{10.5f, 9.5f}, {10.5f, 9.5f}, {9.5f, 10.5f}}));

    touch_.PressMove(1, ScreenOf({20, 20}));  // dragged off the object
    engine_.Tick(kDt);
    EXPECT_EQ(points.size(), 3u);

    set.SetEnabled(false);
    // Back over the box, so only the disabled handler explains the silence.
    touch_.PressMove(1, ScreenOf({10, 10}));
    engine_.Tick(kDt);
    EXPECT_EQ(points.size(), 3u);
}

}  // namespace
}  // namespace rh
