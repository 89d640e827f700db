#pragma once

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "game/GamePlayController.h"

#include "platform/input/TouchLayer.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/scene/Engine.h"

namespace rh {

/// An engine with a touch layer and a 100 x 100 px camera at the world origin showing one
/// world unit per pixel, so screen (50, 50) is world (0, 0) and screen y runs down. The
/// handlers hear the gameplay controller's relay; with no game here, the fixture stands in for
/// it and passes every finger of the touch layer on unfiltered.
class TouchHandlerFixture : public ::testing::Test {
protected:
    static constexpr float kDt = 1.0f / 60.0f;

    TouchHandlerFixture() : touch_(engine_.AddSystem<TouchLayer>()) {
        SceneObject& cam = engine_.CreateObject("Camera");
        camera_ = &cam.AddComponent<Camera>();
        camera_->screenSize = {100, 100};
        camera_->orthographicSize = 50;
        relays_ = {
            touch_.OnFingerSet.Connect([](const Finger& f) { GamePlayController::OnFingerSet().Emit(f); }),
            touch_.OnFingerUp.Connect([](const Finger& f) { GamePlayController::OnFingerUp().Emit(f); }),
            touch_.OnFingerTap.Connect([](const Finger& f) { GamePlayController::OnFingerTap().Emit(f); }),
        };
    }
    ~TouchHandlerFixture() override {
        touch_.OnFingerSet.Disconnect(relays_[0]);
        touch_.OnFingerUp.Disconnect(relays_[1]);
        touch_.OnFingerTap.Disconnect(relays_[2]);
    }

    static Vec2 ScreenOf(Vec2 world) { return {world.x + 50.0f, 50.0f - world.y}; }

    /// An object at the world point with a 2 x 2 box collider.
    SceneObject& BoxObject(const std::string& name, Vec2 at, int layer = 0) {
        SceneObject& o = engine_.CreateObject(name);
        o.localPosition = Vec3(at);
        o.layer = layer;
        o.AddComponent<BoxCollider2D>().size = {2, 2};
        return o;
    }

    void Tap(Vec2 world, std::int64_t id = 1) {
        touch_.PressDown(id, ScreenOf(world));
        touch_.PressUp(id, ScreenOf(world));
        engine_.Tick(kDt);
    }

    Engine engine_;
    TouchLayer& touch_;
    Camera* camera_ = nullptr;
    std::array<int, 3> relays_{};
};

}  // namespace rh
