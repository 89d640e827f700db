#include "dice/Dice.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "dice/DiceResource.h"
#include "dice/DiceWorker.h"
#include "platform/scene/Engine.h"

namespace rh {
namespace {

TEST(Dice, RollDrawsEveryFaceFromTheEngineGenerator) {
    Engine engine;
    engine.Rng().Seed(11);
    DiceResource die;
    EXPECT_EQ(die.RolledFace, 0);
    std::array<int, Dice::D> seen{};
    std::vector<int> faces;
    for (int i = 0; i < 600; ++i) {
        die.Roll();
        ASSERT_GE(die.RolledFace, 0);
        ASSERT_LT(die.RolledFace, Dice::D);
        ++seen[static_cast<std::size_t>(die.RolledFace)];
        faces.push_back(die.RolledFace);
    }
    for (int count : seen) EXPECT_GT(count, 50);  // about 100 each

    // The same seed gives the same faces: rolls go through the seeded generator only.
    engine.Rng().Seed(11);
    DiceWorker worker;
    for (int i = 0; i < 600; ++i) {
        worker.Roll();
        ASSERT_EQ(worker.RolledFace, faces[static_cast<std::size_t>(i)]) << i;
    }
}

TEST(Dice, KindsAndCopiesKeepTheirType) {
    DiceWorker worker;
    worker.RolledFace = 4;
    DiceResource resource;
    resource.RolledFace = 2;
    EXPECT_EQ(worker.GetDiceType(), DiceType::Worker);
    EXPECT_EQ(resource.GetDiceType(), DiceType::Resource);
    const std::unique_ptr<Dice> copy = worker.Clone();
    EXPECT_EQ(copy->GetDiceType(), DiceType::Worker);
    EXPECT_EQ(copy->RolledFace, 4);
    EXPECT_NE(dynamic_cast<DiceWorker*>(copy.get()), nullptr);
    EXPECT_EQ(resource.Clone()->RolledFace, 2);
}

}  // namespace
}  // namespace rh
