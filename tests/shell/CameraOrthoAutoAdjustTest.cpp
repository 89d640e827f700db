#include <gtest/gtest.h>

#include "platform/render/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Canvas.h"
#include "shell/CameraOrthoAutoAdjust.h"
#include "shell/CamerasManager.h"
#include "shell/CanvasCameraSetter.h"

namespace rh {
namespace {

TEST(CameraOrthoAutoAdjust, NarrowScreensKeepTheReferenceWidthOthersItsHeight) {
    const Vec2 reference{10.8f, 19.2f};  // aspect 0.5625
    struct Case {
        Vec2 screen;
        float halfHeight;
    };
    const Case cases[] = {
        {{1080, 1920}, 9.6f},          // the reference aspect itself: its height
        {{540, 960}, 9.6f},            // same aspect, other size
        {{1080, 2400}, 10.8f / 0.45f * 0.5f},  // taller phone: the width must still fit
        {{1920, 1080}, 9.6f},          // landscape: wider than the reference, the height fits
        {{1000, 1000}, 9.6f},
        {{0, 1920}, 0.0f},             // an empty screen leaves the camera alone
    };
    for (const Case& c : cases)
        EXPECT_NEAR(CameraOrthoAutoAdjust::HalfHeightFor(reference, c.screen), c.halfHeight, 1e-4f)
            << c.screen.x << "x" << c.screen.y;
}

TEST(CameraOrthoAutoAdjust, FitsAtStartAndAgainWhenTheScreenChanges) {
    Engine engine;
    SceneObject& o = engine.CreateObject("Camera");
    auto& camera = o.AddComponent<Camera>();
    camera.screenSize = {1080, 2400};
    camera.orthographicSize = 1.0f;
    auto& fit = o.AddComponent<CameraOrthoAutoAdjust>();
    fit.ScreenSizeReference = {10.8f, 19.2f};
    engine.Tick(1.0f / 60.0f);
    EXPECT_NEAR(camera.orthographicSize, 12.0f, 1e-4f);
    // The visible width is the reference width: half-height x aspect x 2.
    EXPECT_NEAR(camera.orthographicSize * 2.0f * 1080.0f / 2400.0f, 10.8f, 1e-4f);

    camera.screenSize = {1920, 1080};  // the window turned landscape
    engine.Tick(1.0f / 60.0f);
    EXPECT_NEAR(camera.orthographicSize, 9.6f, 1e-4f);

    camera.orthographicSize = 3.0f;  // set by hand: kept until the screen changes or Adjust runs
    engine.Tick(1.0f / 60.0f);
    EXPECT_EQ(camera.orthographicSize, 3.0f);
    fit.Adjust();
    EXPECT_NEAR(camera.orthographicSize, 9.6f, 1e-4f);
}

TEST(CanvasCameraSetter, TheCanvasTakesTheManagersDefaultCamera) {
    Engine engine;
    SceneObject& cams = engine.CreateObject("Cameras");
    auto& uiCamera = cams.AddComponent<Camera>();
    auto& manager = cams.AddComponent<CamerasManager>();
    manager.DefaultCanvasCamera = &uiCamera;
    EXPECT_EQ(CamerasManager::Instance(engine), &manager);

    SceneObject& ui = engine.CreateObject("Ui");
    auto& canvas = ui.AddComponent<Canvas>();
    ui.AddComponent<CanvasCameraSetter>();
    EXPECT_EQ(canvas.worldCamera, &uiCamera);

    engine.Destroy(cams);
    EXPECT_EQ(CamerasManager::Instance(engine), nullptr);
    SceneObject& later = engine.CreateObject("Later");
    auto& other = later.AddComponent<Canvas>();
    later.AddComponent<CanvasCameraSetter>();
    EXPECT_EQ(other.worldCamera, nullptr) << "no manager: the canvas keeps its own";
}

}  // namespace
}  // namespace rh
