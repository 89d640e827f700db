#include "dice/RollerController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "dice/DiceDummy.h"
#include "persistence/AppSettings.h"
#include "platform/content/ContentLoader.h"
#include "platform/physics/DiceWorld.h"
#include "platform/random/Random.h"
#include "shell/SequenceExtensions.h"
#include "platform/physics/DieFaces.h"
#include "RollerFixture.h"

namespace rh {
namespace {

using testing_dice::RollerFixture;

TEST(RollerController, RerollButtonShowsWhileAttemptsRemainWithTheirCount) {
    struct Case {
        int attempts;
        std::vector<std::string> captionsAfterEachRoll;  // "" = re-roll hidden
    };
    const std::vector<Case> cases = {
        {1, {""}},
        {3, {"Re-roll (2)", "Re-roll (1)", ""}},
    };
    for (const Case& c : cases) {
        RollerFixture f;
        f.roller->Setup(RollerFixture::StandardDice(), c.attempts, {}, {});
        f.roller->Activate(nullptr, {});
        EXPECT_FALSE(f.Shown(f.roller->ButtonReroll));
        for (std::size_t roll = 0; roll < c.captionsAfterEachRoll.size(); ++roll) {
            if (roll > 0) f.roller->Roll();  // the re-roll button's action
            ASSERT_TRUE(f.TickUntilRead()) << "attempts " << c.attempts << " roll " << roll;
            EXPECT_TRUE(f.Shown(f.roller->ButtonClose));
            EXPECT_FALSE(f.Shown(f.roller->ButtonRoll));
            const std::string& caption = c.captionsAfterEachRoll[roll];
            EXPECT_EQ(f.Shown(f.roller->ButtonReroll), !caption.empty()) << roll;
            if (!caption.empty()) {
                EXPECT_EQ(f.roller->ButtonRerollTxt->Text(), caption);
            }
            // Saved once per roll, when the results are read.
            EXPECT_EQ(f.host.saves, static_cast<int>(roll) + 1);
            // The dice were read from the physical dice and the time scale is back.
            ASSERT_EQ(f.roller->DiceDummies().size(), 4u);
            for (std::size_t i = 0; i < 4; ++i)
                EXPECT_EQ(f.roller->Dices()[i]->RolledFace, f.roller->DiceDummies()[i]->GetFaceUP());
            EXPECT_EQ(f.engine.TimeScale(), 1.0f);
        }
        // Ticking on in PostRoll saves nothing more.
        for (int i = 0; i < 30; ++i) f.engine.Tick(RollerFixture::kStep);
        EXPECT_EQ(f.host.saves, static_cast<int>(c.captionsAfterEachRoll.size()));
    }
}

TEST(RollerController, ThrowRunsAtRollTimeScaleAndHidesEveryButton) {
    RollerFixture f;
    f.roller->Setup(RollerFixture::StandardDice(), 1, {}, {});
    f.roller->Activate(nullptr, {});
    f.engine.Tick(RollerFixture::kStep);
    ASSERT_EQ(f.roller->Stage(), RollerControllerStage::Rolling);
    EXPECT_EQ(f.engine.TimeScale(), 1.5f);
    EXPECT_FALSE(f.Shown(f.roller->ButtonClose));
    EXPECT_FALSE(f.Shown(f.roller->ButtonRoll));
    EXPECT_FALSE(f.Shown(f.roller->ButtonReroll));
    ASSERT_EQ(f.roller->DiceDummies().size(), 4u);
    for (const DiceDummy* d : f.roller->DiceDummies()) EXPECT_FALSE(d->IsSleeping());
}

TEST(RollerController, DiceThatNeverRestAreReadAfterTheCutOff) {
    RollerFixture f;
    // Sleeping is never reached when a die never slows below its thresholds; a ceiling-high
    // bounce is not enough to prove that, so freeze the simulation instead: time still runs
    // for the roller, the dice hang in the air, awake.
    f.roller->RollTimeScale = 1.0f;
    f.roller->Setup(RollerFixture::StandardDice(), 1, {}, {});
    f.roller->Activate(nullptr, {});
    f.engine.Tick(RollerFixture::kStep);
    ASSERT_EQ(f.roller->Stage(), RollerControllerStage::Rolling);
    auto& world = f.engine.GetSystem<DicePhysicsSystem>()->World();
    int frames = 0;
    while (f.roller->Stage() == RollerControllerStage::Rolling && frames < 1000) {
        for (const DiceDummy* d : f.roller->DiceDummies()) {
            DieThrow hold;
            hold.Position = world.GetPose(d->RB).position;
            hold.Rotation = world.GetPose(d->RB).rotation;
            hold.Spin = {0.0f, 5.0f, 0.0f};
            world.Throw(d->RB, hold);  // keeps it awake and spinning
        }
        f.engine.Tick(RollerFixture::kStep);
        ++frames;
    }
    EXPECT_EQ(f.roller->Stage(), RollerControllerStage::PostRoll);
    // About two seconds of 1/60 s frames; well before the loop's limit.
    EXPECT_GE(frames, 110);
    EXPECT_LE(frames, 130);
}

TEST(RollerController, PlayersInstantRollSettingSkipsTheThrow) {
    RollerFixture f;
    AppSettings settings(nullptr);
    f.engine.Services().Provide<AppSettings>(&settings);
    for (const bool instant : {false, true}) {
        settings.Current.IsRollInstant = instant;
        f.roller->Setup(RollerFixture::StandardDice(), 2, {}, {});
        f.roller->Activate(nullptr, {});
        f.engine.Tick(RollerFixture::kStep);
        EXPECT_EQ(f.roller->Stage() == RollerControllerStage::PostRoll, instant) << "instant " << instant;
        f.roller->Deactivate();
        f.engine.Tick(RollerFixture::kStep);
    }
}

TEST(RollerController, InstantRollReadsInTheNextFrameLaidOutCentredOnPlacedPosition) {
    RollerFixture f;
    f.host.instant = true;
    int starts = 0;
    f.roller->Setup(RollerFixture::StandardDice(), 2, {}, [&] { ++starts; });
    f.roller->Activate(nullptr, {});
    EXPECT_EQ(starts, 1);
    f.engine.Tick(RollerFixture::kStep);
    ASSERT_EQ(f.roller->Stage(), RollerControllerStage::PostRoll);
    EXPECT_EQ(f.host.saves, 1);
    const auto& dummies = f.roller->DiceDummies();
    ASSERT_EQ(dummies.size(), 4u);
    Vec3 sum;
    for (std::size_t i = 0; i < dummies.size(); ++i) {
        EXPECT_TRUE(dummies[i]->IsSleeping());
        EXPECT_EQ(f.roller->Dices()[i]->RolledFace, dummies[i]->GetFaceUP());
        const Vec3 p = f.engine.GetSystem<DicePhysicsSystem>()->World().GetPose(dummies[i]->RB).position;
        sum = sum + p;
        if (i > 0) {
            const Vec3 prev = f.engine.GetSystem<DicePhysicsSystem>()->World().GetPose(dummies[i - 1]->RB).position;
            EXPECT_NEAR((p - prev).x, 1.5f, 1e-4f);
        }
    }
    const Vec3 centre = sum / 4.0f;
    const Vec3 placed = f.placed->WorldPosition();
    EXPECT_NEAR(centre.x, placed.x, 1e-4f);
    EXPECT_NEAR(centre.y, placed.y, 1e-4f);
    EXPECT_NEAR(centre.z, placed.z, 1e-4f);
    EXPECT_EQ(f.engine.TimeScale(), 1.0f);
}

TEST(RollerController, ScriptedRollSetsTheHostsFacesAndReportsThemBeforeReading) {
    RollerFixture f;
    f.host.scripted = std::array<int, 4>{5, 2, 1, DiceWorker::FaceWithResult3};
    int starts = 0;
    auto dice = RollerFixture::StandardDice();
    f.host.dice = &dice;
    f.roller->Setup(dice, 1, {}, [&] { ++starts; });
    f.roller->Activate(nullptr, {});
    f.engine.Tick(RollerFixture::kStep);
    ASSERT_EQ(f.roller->Stage(), RollerControllerStage::PostRoll);
    EXPECT_EQ(dice[0]->RolledFace, 5);
    EXPECT_EQ(dice[1]->RolledFace, 2);
    EXPECT_EQ(dice[2]->RolledFace, 1);
    EXPECT_EQ(dice[3]->RolledFace, DiceWorker::FaceWithResult3);
    EXPECT_EQ(static_cast<const DiceWorker&>(*dice[3]).Result(), 3);
    // Reported once, after the faces are set and before the dice are laid out.
    EXPECT_EQ(f.host.scriptedShown, (std::vector<std::vector<int>>{{5, 2, 1, DiceWorker::FaceWithResult3}}));
    EXPECT_EQ(starts, 0);
    EXPECT_EQ(f.roller->AttemptsLeft(), 0);
}

TEST(RollerController, ScriptedRollsNeedTheirFacesAndTheirDiceShape) {
    struct Case {
        std::optional<std::array<int, 4>> scripted;
        bool standardShape;
        bool fixed;
        std::array<int, 4> read;  // faces read when fixed
    };
    const std::vector<Case> cases = {
        {std::array<int, 4>{1, 1, 5, DiceWorker::FaceWithResult5}, true, true, {1, 1, 5, DiceWorker::FaceWithResult5}},
        {std::array<int, 4>{2, 2, 1, 2}, true, true, {2, 2, 1, 2}},
        {std::array<int, 4>{1, 5, 2, DiceWorker::FaceWithResult3}, true, true, {1, 5, 2, DiceWorker::FaceWithResult3}},
        {std::nullopt, true, false, {}},
        {std::array<int, 4>{5, 2, 1, DiceWorker::FaceWithResult3}, false, false, {}},
    };
    for (const Case& c : cases) {
        RollerFixture f;
        f.host.scripted = c.scripted;
        auto dice = RollerFixture::StandardDice();
        if (!c.standardShape) std::swap(dice[0], dice[3]);  // worker die first
        f.roller->Setup(dice, 1, {}, {});
        f.roller->Activate(nullptr, {});
        f.engine.Tick(RollerFixture::kStep);
        EXPECT_EQ(f.roller->Stage(), c.fixed ? RollerControllerStage::PostRoll : RollerControllerStage::Rolling)
            << "case " << (&c - cases.data());
        if (c.fixed) {
            for (std::size_t i = 0; i < 4; ++i) {
                EXPECT_EQ(dice[i]->RolledFace, c.read[i]) << "case " << (&c - cases.data()) << " die " << i;
            }
        }
        EXPECT_EQ(f.host.scriptedShown.size(), c.fixed ? 1u : 0u);
    }
}

TEST(RollerController, RerollOfOneDieRollsOnlyItAndPreviewsTheOthers) {
    RollerFixture f;
    auto all = RollerFixture::StandardDice();
    all[0]->RolledFace = 3;
    all[1]->RolledFace = 4;
    all[3]->RolledFace = 1;
    const std::vector<DicePtr> preview = {all[0], all[1], all[3]};
    f.roller->Setup({all[2]}, 1, preview, {});
    ASSERT_EQ(f.roller->DicePreviewController->Object().ChildCount(), 3u);
    f.roller->Activate(nullptr, {});
    ASSERT_TRUE(f.TickUntilRead());
    ASSERT_EQ(f.roller->DiceDummies().size(), 1u);
    EXPECT_EQ(all[2]->RolledFace, f.roller->DiceDummies()[0]->GetFaceUP());
    EXPECT_EQ(all[0]->RolledFace, 3);
    EXPECT_EQ(all[1]->RolledFace, 4);
    EXPECT_EQ(all[3]->RolledFace, 1);
    // The roller handed back exactly the list it was given.
    const auto back = f.roller->ReturnDices();
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0], all[2]);
    EXPECT_TRUE(f.roller->Dices().empty());
}

// A game saved while the dice lie on the table resumes with the same dice: every face of both
// die kinds is laid out again and read back as itself, shown and when the roller closes.
TEST(RollerController, RestoredInPostRollShowsTheSavedFaces) {
    for (int face = 0; face < DieFaces::kCount; ++face) {
        RollerFixture f;
        auto dice = RollerFixture::StandardDice();
        for (const DicePtr& d : dice) d->RolledFace = face;
        f.roller->Setup(dice, 2, {}, {});
        DiceRollerSaveData saved = f.roller->GenerateSaveData();
        saved.Stage = RollerControllerStage::PostRoll;
        saved.RollingAttemptsLeft = 1;

        RollerFixture g;
        g.roller->Restore(saved);
        EXPECT_EQ(g.roller->GenerateSaveData().Dice.size(), 4u);
        g.roller->Activate(nullptr, {});
        g.engine.Tick(RollerFixture::kStep);
        EXPECT_EQ(g.roller->Stage(), RollerControllerStage::PostRoll);
        ASSERT_EQ(g.roller->DiceDummies().size(), 4u);
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(g.roller->DiceDummies()[i]->GetFaceUP(), face) << "die " << i;
            EXPECT_EQ(g.roller->Dices()[i]->RolledFace, face) << "die " << i;
        }
        EXPECT_EQ(g.roller->Dices()[3]->GetDiceType(), DiceType::Worker);
        EXPECT_TRUE(g.Shown(g.roller->ButtonClose));
        EXPECT_EQ(g.roller->ButtonRerollTxt->Text(), "Re-roll (1)");
        EXPECT_EQ(g.host.saves, 0);  // nothing was rolled

        // Close reads the shown dice and runs the callback once the roller has hidden.
        int closed = 0;
        g.roller->Activate(nullptr, [&] { ++closed; });
        const std::vector<DicePtr> shown = g.roller->Dices();
        g.roller->Close();
        EXPECT_EQ(closed, 1);
        EXPECT_FALSE(g.roller->Object().ActiveSelf());
        for (std::size_t i = 0; i < shown.size(); ++i) EXPECT_EQ(shown[i]->RolledFace, face) << "closed, die " << i;
    }
}

}  // namespace
}  // namespace rh

namespace rh {
namespace {

// The game's own throw, from the shipped roller view, 2000 times on a table as the game makes it:
// no die may leave the table, 99% of the throws must be at rest within 150 steps (1.25 s), every
// die must then lie flat on the floor (not on another die, not leaning on a wall or a die), and
// the faces must be uniform (chi-square, 5 degrees of freedom, critical value 11.07 at the 5%
// level). Seeded, so the run is the same every time. A fair die fails a 5% test on one seed in
// twenty; when a change to the draws moves this run onto such a seed (20240611 after the own
// distributions: 11.62), look at several seeds before taking it for a bias.
TEST(RollerController, TheGamesThrowStaysOnTheTableSettlesSoonLiesFlatAndFallsFairly) {
    ComponentRegistry registry;
    RegisterEngineTypes(registry);
    RegisterGameTypes(registry);
    ContentLoader content{registry};
    ContentFaults faults;
    content.Load(ROLLHAVEN_TEST_CONTENT, faults);
    ASSERT_TRUE(faults.empty());
    Engine engine;
    const Template* view = content.Templates().Find("RollerView");
    ASSERT_NE(view, nullptr);
    SceneObject* copy = content.Templates().Instantiate(*view, engine, &faults);
    ASSERT_NE(copy, nullptr);
    const DiceHand hand = copy->GetComponent<RollerController>()->Hand();

    constexpr int kThrows = 2000;
    constexpr int kDice = 4;
    // The roller reads the dice after 2 s of scaled time whatever state they are in.
    const int cutOff = static_cast<int>(std::lround(RollerController::kRollCutOffSeconds / DiceWorld{}.FixedStep()));
    DiceWorld world;  // the table of the game's dice physics
    Random rng;
    rng.Seed(1);
    std::vector<DieId> dice;
    for (int i = 0; i < kDice; ++i) dice.push_back(world.AddDie());

    std::vector<int> steps;
    std::array<int, DieFaces::kCount> counts{};
    int escapes = 0;
    int notFlat = 0;
    for (int t = 0; t < kThrows; ++t) {
        std::vector<DieId> places = dice;  // as the roller does: a shuffle picks the throwing places
        SequenceExtensions::Shuffle(places, rng);
        for (int i = 0; i < kDice; ++i) world.Throw(places[static_cast<std::size_t>(i)], hand.Throw(rng, i));
        int n = 0;
        bool escaped = false;
        while ((!world.AllSleeping() || world.KnockOverCocked() > 0) && n < cutOff) {
            world.Step();
            ++n;
            for (DieId d : dice) escaped = escaped || !world.IsOnTable(d);
        }
        steps.push_back(n);
        escapes += escaped ? 1 : 0;
        for (DieId d : dice) {
            ++counts[static_cast<std::size_t>(world.FaceUp(d))];
            notFlat += world.IsFlatOnFloor(d) ? 0 : 1;
        }
    }
    std::sort(steps.begin(), steps.end());
    const int p99 = steps[steps.size() * 99 / 100];
    EXPECT_EQ(escapes, 0) << "throws in which a die left the table";
    EXPECT_LE(p99, 150) << "steps to rest at the 99th percentile";
    EXPECT_EQ(notFlat, 0) << "dice read while not lying flat on the floor";

    const double expected = kThrows * kDice / static_cast<double>(DieFaces::kCount);
    double chiSquare = 0.0;
    for (int c : counts) chiSquare += (c - expected) * (c - expected) / expected;
    std::printf("steps p50 %d p99 %d max %d, faces %d %d %d %d %d %d, chi-square %.2f\n", steps[steps.size() / 2],
                p99, steps.back(), counts[0], counts[1], counts[2], counts[3], counts[4], counts[5], chiSquare);
    EXPECT_LT(chiSquare, 11.07);
}

}  // namespace
}  // namespace rh
