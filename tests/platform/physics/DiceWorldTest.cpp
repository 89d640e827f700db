#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <limits>
#include <stdexcept>

#include "platform/physics/DiceWorld.h"
#include "platform/random/Random.h"

namespace rh {
namespace {

// The roller reads the dice after 2 seconds of simulated time whatever state they are in.
constexpr float kCutOffSeconds = 2.0f;

int CutOffSteps(const DiceWorld& world) {
    // At 120 steps a second this is 240. Rounding matters because the float quotient may fall just
    // short of the whole number, and a plain cast would then lose a step.
    return static_cast<int>(std::lround(kCutOffSeconds / world.FixedStep()));
}

TEST(DiceWorld, LayOutLeavesTheAskedFaceUpAtRest) {
    DiceWorld world;
    std::array<DieId, DieFaces::kCount> dice{};
    for (int face = 0; face < DieFaces::kCount; ++face) {
        dice[face] = world.AddDie();
        // Centres 1.2 apart leave a gap between dice of edge 1, and a height of half an edge puts
        // them right on the floor. Face 0 lies at x = -3 and face 5 at x = 3.
        world.LayOut(dice[face], face, {-3.0f + 1.2f * face, 0.5f, 2.0f});
        EXPECT_TRUE(world.IsSleeping(dice[face]));
    }
    for (int i = 0; i < 120; ++i) world.Step();
    for (int face = 0; face < DieFaces::kCount; ++face) {
        EXPECT_TRUE(world.IsSleeping(dice[face])) << face;
        EXPECT_EQ(world.FaceUp(dice[face]), face);
        const Vec3 p = world.GetPose(dice[face]).position;
        EXPECT_NEAR(p.x, -3.0f + 1.2f * face, 1e-4f);
        EXPECT_NEAR(p.y, 0.5f, 1e-4f);
    }
}

TEST(DiceWorld, ThrownDieWakesFliesAndComesToRestFlat) {
    DiceWorld world;
    Random rng;
    rng.Seed(7);
    const DieId die = world.AddDie();
    world.Throw(die, DieThrow::Typical(rng, world.Config(), world.ConfigOf(die), 0, 1));
    EXPECT_FALSE(world.IsSleeping(die));
    EXPECT_FALSE(world.AllSleeping());
    world.Step();
    EXPECT_GT(world.LinearVelocity(die).Length(), 1.0f);

    int steps = 0;
    while (!world.AllSleeping() && steps < CutOffSteps(world)) {
        world.Step();
        ++steps;
    }
    ASSERT_TRUE(world.IsSleeping(die)) << "still moving after " << steps << " steps";
    EXPECT_TRUE(world.IsOnTable(die));
    // Alone on the table it lies flat, and the face read is the one that really points up.
    const DiceWorld::Pose pose = world.GetPose(die);
    EXPECT_NEAR(pose.position.y, 0.5f, 0.05f);
    // FaceUp() is held against the geometry: the normal of that face, turned by the pose, must
    // point up to within about 8 degrees, whose cosine is 0.99.
    EXPECT_GT(pose.rotation.Rotate(DieFaces::LocalNormal(world.FaceUp(die))).y, 0.99f);
}

TEST(DiceWorld, NoDieLeavesTheTableHoweverHardItIsThrown) {
    const float fast = 2000.0f;  // units/s: one step moves a die 16 edges, far past a wall
    const Vec3 directions[] = {{1, 0, 0},  {-1, 0, 0}, {0, 0, 1},     {0, 0, -1}, {0, 1, 0},
                               {0, -1, 0}, {1, 1, 1},  {-1, 0.5f, 1}, {1, -1, -1}};
    for (const Vec3 dir : directions) {
        DiceWorld world;
        std::array<DieId, 3> dice{};
        for (std::size_t i = 0; i < dice.size(); ++i) {
            dice[i] = world.AddDie();
            DieThrow t;
            t.Position = {-1.5f + 1.5f * static_cast<float>(i), 3.0f, 0.0f};
            // Normalizing gives the diagonal throws the same strength as the straight ones.
            t.Impulse = dir.Normalized() * fast;
            t.Spin = {40.0f, -30.0f, 20.0f};
            world.Throw(dice[i], t);
        }
        bool escaped = false;
        for (int s = 0; s < CutOffSteps(world) && !escaped; ++s) {
            world.Step();
            // Asked after every step, so that a die which leaves the table and comes back is
            // caught as well.
            for (DieId d : dice) escaped = escaped || !world.IsOnTable(d);
        }
        EXPECT_FALSE(escaped) << "thrown towards (" << dir.x << "," << dir.y << "," << dir.z << ")";
    }

    // The same throw without continuous collision goes straight through the wall: it is the
    // sweep, not luck, that holds the dice in.
    DiceWorld world;
    DieConfig noSweep;
    noSweep.CcdMotionFraction = 0.0f;
    const DieId die = world.AddDie(noSweep);
    DieThrow t;
    t.Position = {0.0f, 3.0f, 0.0f};
    t.Impulse = {fast, 0.0f, 0.0f};
    world.Throw(die, t);
    for (int s = 0; s < 10; ++s) world.Step();
    EXPECT_FALSE(world.IsOnTable(die));
}

TEST(DiceWorld, ThrowFromOutsideTheTableStartsInsideIt) {
    DiceWorld world;
    const DieId die = world.AddDie();
    DieThrow t;
    t.Position = {100.0f, -50.0f, 100.0f};
    world.Throw(die, t);
    // Asked before any step, so it is Throw() itself that must bring the start inside, not a
    // collision with the walls.
    EXPECT_TRUE(world.IsOnTable(die));
    for (int s = 0; s < CutOffSteps(world); ++s) world.Step();
    EXPECT_TRUE(world.IsOnTable(die));
}

TEST(DiceWorld, SeededThrowsRepeatExactly) {
    // Each run builds its own world and generator, and all three throws share that world, so state
    // left behind by one throw would show in the next. Three throws of three dice with three
    // values give 27 floats, compared for exact equality.
    auto run = [] {
        DiceWorld world;
        Random rng;
        rng.Seed(99);
        std::array<DieId, 3> dice{};
        for (auto& d : dice) d = world.AddDie();
        std::vector<float> out;
        for (int t = 0; t < 3; ++t) {
            for (int i = 0; i < 3; ++i)
                world.Throw(dice[i], DieThrow::Typical(rng, world.Config(), world.ConfigOf(dice[i]), i, 3));
            for (int s = 0; s < CutOffSteps(world); ++s) world.Step();
            for (DieId d : dice) {
                const DiceWorld::Pose p = world.GetPose(d);
                out.insert(out.end(), {static_cast<float>(world.FaceUp(d)), p.position.x, p.position.z});
            }
        }
        return out;
    };
    EXPECT_EQ(run(), run());
}

// The poses, bit for bit, after a seeded throw of n dice onto the (empty) table and some
// steps; the world keeps the dice.
std::vector<float> ThrowDice(DiceWorld& world, std::uint64_t seed, int n, int steps) {
    Random rng;
    rng.Seed(seed);
    std::vector<DieId> dice;
    for (int i = 0; i < n; ++i) dice.push_back(world.AddDie());
    for (int i = 0; i < n; ++i)
        world.Throw(
            dice[static_cast<std::size_t>(i)],
            DieThrow::Typical(rng, world.Config(), world.ConfigOf(dice[static_cast<std::size_t>(i)]), i, n));
    for (int s = 0; s < steps; ++s) world.Step();
    std::vector<float> out;
    for (DieId d : dice) {
        const DiceWorld::Pose p = world.GetPose(d);
        out.insert(out.end(), {p.position.x, p.position.y, p.position.z, p.rotation.x, p.rotation.y,
                               p.rotation.z, p.rotation.w});
    }
    return out;
}

// A throw onto a table that has been emptied lands exactly as onto a new table, however the
// earlier dice left it: at rest (Bullet's broadphase and contact pools then remember them),
// cut off while they flew so fast that Bullet still held contacts it predicted for them, or
// only laid out; removed one by one or all at once, the table emptied again before the next
// die or not.
TEST(DiceWorld, AThrowOntoAnEmptiedTableLandsAsOntoANewOne) {
    DiceWorld fresh;
    const std::vector<float> expected = ThrowDice(fresh, 3, 4, 240);

    enum class Earlier { AtRest, Flying, LaidOut };
    struct Case {
        const char* name;
        Earlier earlier;
        bool oneByOne;
        bool emptyTwice;
    };
    const Case cases[] = {
        {"at rest, one by one", Earlier::AtRest, true, false},
        {"at rest, all at once", Earlier::AtRest, false, true},
        {"flying, one by one", Earlier::Flying, true, false},
        {"flying, all at once", Earlier::Flying, false, false},
        {"laid out", Earlier::LaidOut, false, true},
    };
    for (const Case& c : cases) {
        DiceWorld world;
        switch (c.earlier) {
            case Earlier::AtRest:
                ThrowDice(world, 1021, 4, 400);
                EXPECT_TRUE(world.AllSleeping()) << c.name;
                break;
            case Earlier::Flying:
                for (int i = 0; i < 3; ++i) {
                    DieThrow t;
                    t.Position = {-1.5f + 1.5f * static_cast<float>(i), 3.0f, 0.0f};
                    t.Impulse = Vec3{1.0f, -1.0f, 1.0f}.Normalized() * 2000.0f;
                    t.Spin = {40.0f, -30.0f, 20.0f};
                    world.Throw(world.AddDie(), t);
                }
                world.Step();
                break;
            case Earlier::LaidOut:
                for (int face = 0; face < 4; ++face)
                    world.LayOut(world.AddDie(), face, {-2.0f + 1.5f * static_cast<float>(face), 0.5f, 1.0f});
                break;
        }
        if (c.oneByOne) {
            for (DieId d : world.Dice()) world.RemoveDie(d);
        } else {
            world.RemoveAllDice();
        }
        if (c.emptyTwice) world.RemoveAllDice();
        EXPECT_EQ(ThrowDice(world, 3, 4, 240), expected) << c.name;
    }
}

TEST(DiceWorld, RemovingADieWakesTheDieLyingOnIt) {
    DiceWorld world;
    const DieId below = world.AddDie();
    const DieId above = world.AddDie();
    world.LayOut(below, 5, {0.0f, 0.5f, 0.0f});
    // One edge above the centre of the other die, so the two lie stacked and touching.
    world.LayOut(above, 3, {0.0f, 1.5f, 0.0f});
    for (int s = 0; s < 60; ++s) world.Step();
    EXPECT_NEAR(world.GetPose(above).position.y, 1.5f, 1e-3f);

    world.RemoveDie(below);
    // If the removal did not wake the upper die, this loop would end at once and the height would
    // still be 1.5 in the check below.
    for (int s = 0; s < CutOffSteps(world) && !world.AllSleeping(); ++s) world.Step();
    EXPECT_TRUE(world.IsSleeping(above));
    EXPECT_NEAR(world.GetPose(above).position.y, 0.5f, 0.02f);
    EXPECT_EQ(world.FaceUp(above), 3);
}

// A die at rest on another is not flat on the floor; knocking it over leaves both flat, and
// knocks nothing once every die lies flat.
TEST(DiceWorld, ADieRestingOnAnotherIsKnockedOverAndComesToRestFlat) {
    DiceWorld world;
    const DieId below = world.AddDie();
    const DieId above = world.AddDie();
    world.LayOut(below, 5, {1.0f, 0.5f, 0.0f});
    world.LayOut(above, 2, {1.0f, 1.5f, 0.0f});
    EXPECT_TRUE(world.IsFlatOnFloor(below));
    EXPECT_FALSE(world.IsFlatOnFloor(above));

    EXPECT_EQ(world.KnockOverCocked(), 1);
    int steps = 0;
    // The short circuit means KnockOverCocked() is called only when all dice sleep. If it tips one
    // over, the loop goes on until that die has settled too.
    while ((!world.AllSleeping() || world.KnockOverCocked() > 0) && steps < CutOffSteps(world)) {
        world.Step();
        ++steps;
    }
    ASSERT_TRUE(world.AllSleeping()) << "still moving after " << steps << " steps";
    EXPECT_TRUE(world.IsFlatOnFloor(below));
    EXPECT_TRUE(world.IsFlatOnFloor(above));
    EXPECT_EQ(world.KnockOverCocked(), 0);
}

TEST(DiceWorld, RemoveAndResetForgetDiceAndNeverReuseIds) {
    DiceWorld world;
    const DieId a = world.AddDie();
    const DieId b = world.AddDie();
    const DieId c = world.AddDie();
    world.RemoveDie(b);
    EXPECT_EQ(world.Dice(), (std::vector<DieId>{a, c}));
    EXPECT_FALSE(world.Contains(b));
    EXPECT_THROW(world.FaceUp(b), std::out_of_range);
    EXPECT_THROW(world.RemoveDie(b), std::out_of_range);
    EXPECT_THROW(world.LayOut(b, 1, {}), std::out_of_range);

    world.Step();
    world.Reset();
    EXPECT_EQ(world.DieCount(), 0u);
    EXPECT_EQ(world.StepCount(), 0u);
    // With no dice AllSleeping() is true, so a loop that waits for it ends at once on an empty
    // table.
    EXPECT_TRUE(world.AllSleeping());
    const DieId d = world.AddDie();
    EXPECT_NE(d, a);
    EXPECT_NE(d, c);
    EXPECT_FALSE(world.Contains(a));
}

TEST(DiceWorld, AdvanceRunsWholeStepsAndKeepsTheRemainder) {
    DiceWorld world;  // steps of 1/120 s, at most 30 per call
    EXPECT_EQ(world.Advance(1.0f / 60.0f), 2);
    EXPECT_EQ(world.Advance(0.005f), 0);
    EXPECT_EQ(world.Advance(0.005f), 1);  // 0.010 s pending: one step, 0.0017 s kept
    EXPECT_EQ(world.Advance(0.0f), 0);
    EXPECT_EQ(world.Advance(-1.0f), 0);
    EXPECT_EQ(world.Advance(std::numeric_limits<float>::quiet_NaN()), 0);
    EXPECT_EQ(world.Advance(10.0f), 30);
    // Had the 0.0017 s been carried past the capped call, this would make 0.0087 s, enough for one
    // more step of 0.0083 s.
    EXPECT_EQ(world.Advance(0.007f), 0);  // what the cap cut off is dropped, not owed
    // The calls above ran 2 + 1 + 30 steps.
    EXPECT_EQ(world.StepCount(), 33u);
}

TEST(DiceWorld, RejectsTablesAndDiceWithoutSize) {
    // Each config changes a single field from its default, so the exception can be put down to
    // that field.
    DiceWorldConfig noStep;
    noStep.FixedStep = 0.0f;
    EXPECT_THROW(DiceWorld{noStep}, std::invalid_argument);
    DiceWorldConfig flat;
    flat.WallHeight = 0.0f;
    EXPECT_THROW(DiceWorld{flat}, std::invalid_argument);
    DiceWorld world;
    DieConfig point;
    point.Edge = 0.0f;
    EXPECT_THROW(world.AddDie(point), std::invalid_argument);
}

}  // namespace
}  // namespace rh
