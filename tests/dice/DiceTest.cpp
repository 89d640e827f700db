/*
 * Checks the two kinds of dice, one giving resources and one giving a number: rolling, copying,
 * turning a face into a result, and being picked out of a mixed hand. A die stores the index of
 * its face; what that face yields comes from the configuration of the game it is bound to, so Bind
 * has to come before asking for results. Rolls draw from the engine's generator and repeat with
 * its seed.
 */
#include "dice/Dice.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "dice/DiceResource.h"
#include "dice/DiceWorker.h"
#include "platform/scene/Engine.h"
#include "RollerFixture.h"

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
        die.Roll(engine.Rng());
        ASSERT_GE(die.RolledFace, 0);
        ASSERT_LT(die.RolledFace, Dice::D);
        ++seen[static_cast<std::size_t>(die.RolledFace)];
        faces.push_back(die.RolledFace);
    }
    for (int count : seen) EXPECT_GT(count, 50);  // about 100 each

    // The same seed gives the same faces: rolls go through the seeded generator only.
    engine.Rng().Seed(11);
    // The other kind of die is used on purpose: both must draw in the same way, so the seed alone
    // decides the faces.
    DiceWorker worker;
    for (int i = 0; i < 600; ++i) {
        worker.Roll(engine.Rng());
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
    // The copy is held through a base pointer, so the cast shows that the whole derived die was
    // copied.
    EXPECT_NE(dynamic_cast<DiceWorker*>(copy.get()), nullptr);
    EXPECT_EQ(resource.Clone()->RolledFace, 2);
}

TEST(Dice, ResultsComeFromTheConfigurationOfTheirGame) {
    testing_dice::RollerFixture f;
    DiceResource r;
    r.RolledFace = 4;
    EXPECT_EQ(r.Result().resource, nullptr) << "not bound to a game yet";
    r.Bind(f.engine);
    ASSERT_NE(r.Result().resource, nullptr);
    EXPECT_EQ(r.Result().resource->Name(), "Stone");
    EXPECT_EQ(r.Result().Quantity, 2);
    EXPECT_EQ(r.GetResultTag(), "<sprite name=stone>");
    EXPECT_EQ(r.GetResultSprite(), "r4");
    EXPECT_EQ(r.GetDummyTemplate(), f.templates.Find("DieResource"));
    DiceWorker w;
    w.Bind(f.engine);
    w.RolledFace = DiceWorker::FaceWithResult5;
    EXPECT_EQ(w.Result(), 5);
    // These constants are face indexes, not values: the sprite w5 below shows that the face worth
    // 3 has index 5.
    w.RolledFace = DiceWorker::FaceWithResult3;
    EXPECT_EQ(w.Result(), 3);
    EXPECT_EQ(w.GetResultTag(), "3{[action]}");
    EXPECT_EQ(w.GetResultSprite(), "w5");
}

TEST(Dice, WithoutConfigurationResultsAreEmpty) {
    DiceResource r;
    // A die that was never bound must answer with empty values and not fail.
    EXPECT_EQ(r.Result().resource, nullptr);
    EXPECT_EQ(r.GetResultTag(), "");
    EXPECT_EQ(r.GetDummyTemplate(), nullptr);
    DiceWorker w;
    EXPECT_EQ(w.Result(), 0);
}

TEST(DiceResource, ExtractAndResourceTestsOverMixedLists) {
    testing_dice::RollerFixture f;
    auto die = [&](int face) {
        auto d = std::make_shared<DiceResource>();
        d->Bind(f.engine);
        d->RolledFace = face;
        return DicePtr(d);
    };
    auto worker = [&](int face) {
        auto d = std::make_shared<DiceWorker>();
        d->Bind(f.engine);
        d->RolledFace = face;
        return DicePtr(d);
    };
    // Faces 0 and 3 give Apple, 1 and 4 Stone, 2 and 5 Wood.
    struct Case {
        std::vector<DicePtr> dice;
        bool differ;
        bool same;
    };
    // Worker dice are ignored, and with fewer than two resource dice both tests hold. In the
    // fourth case faces 0 and 3 are both Apple, so the dice are the same despite different
    // indexes. In the last, Apple, Stone, Stone are neither all different nor all the same.
    const std::vector<Case> cases = {
        {{}, true, true},
        {{worker(1)}, true, true},
        {{die(0)}, true, true},
        {{die(0), worker(3), die(3)}, false, true},
        {{die(0), die(1), worker(0), die(2)}, true, false},
        {{die(0), die(1), die(4)}, false, false},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(DiceResource::EveryDiceDiffersTest(cases[i].dice), cases[i].differ) << i;
        EXPECT_EQ(DiceResource::AllDiceSameTest(cases[i].dice), cases[i].same) << i;
    }
    const auto mixed = cases[4].dice;
    const auto resources = DiceResource::ExtractDicesWithType(mixed);
    ASSERT_EQ(resources.size(), 3u);
    // Extraction hands back the same dice in the order of the hand. The worker sits at index 2, so
    // the third resource die is the one at index 3.
    EXPECT_EQ(resources[0], mixed[0]);
    EXPECT_EQ(resources[2], mixed[3]);
    const auto workers = DiceWorker::ExtractDicesWithType(mixed);
    ASSERT_EQ(workers.size(), 1u);
    EXPECT_EQ(workers[0], mixed[2]);
}

}  // namespace
}  // namespace rh
