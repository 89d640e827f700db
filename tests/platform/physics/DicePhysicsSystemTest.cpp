#include <gtest/gtest.h>

#include "platform/physics/DicePhysicsSystem.h"
#include "platform/scene/Engine.h"

namespace rh {
namespace {

TEST(DicePhysicsSystem, StepsTheTableWithTheScaledFrameTime) {
    Engine engine;
    auto& physics = engine.AddSystem<DicePhysicsSystem>();
    EXPECT_EQ(engine.GetSystem<DicePhysicsSystem>(), &physics);
    DiceWorld& world = physics.World();
    const DieId die = world.AddDie();
    DieThrow t;
    t.Position = {0.0f, 4.0f, 0.0f};
    world.Throw(die, t);

    engine.Tick(1.0f / 60.0f);
    EXPECT_EQ(physics.LastSteps(), 2);
    engine.SetTimeScale(3.0f);
    engine.Tick(1.0f / 60.0f);
    EXPECT_EQ(physics.LastSteps(), 6);
    EXPECT_EQ(world.StepCount(), 8u);

    // Time scale 0 holds the falling die in the air.
    engine.SetTimeScale(0.0f);
    const float y = world.GetPose(die).position.y;
    for (int i = 0; i < 10; ++i) engine.Tick(1.0f / 60.0f);
    EXPECT_EQ(world.StepCount(), 8u);
    EXPECT_EQ(world.GetPose(die).position.y, y);
    EXPECT_FALSE(world.IsSleeping(die));

    // Sped up, it lands and sleeps within 2 seconds of scaled time.
    engine.SetTimeScale(2.0f);
    int frames = 0;
    while (!world.IsSleeping(die) && frames < 60) {
        engine.Tick(1.0f / 60.0f);
        ++frames;
    }
    EXPECT_TRUE(world.IsSleeping(die));
    EXPECT_EQ(world.FaceUp(die), 5);  // dropped flat from its laid-out pose
}

}  // namespace
}  // namespace rh
