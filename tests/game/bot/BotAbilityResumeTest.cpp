#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "game/EmpireStage.h"
#include "game/bot/MemoryBotGame.h"
#include "platform/json/JsonText.h"

namespace rh {
namespace {

// The set whose buildings carry the post-roll abilities.
constexpr std::int32_t kAbilitiesSet = 1;
using test::MemoryBotGame;

// Seeded games of the abilities' village set, stopped after many different numbers of actions
// (so at every stage of a round, some with a post-roll ability waiting for its answer): each
// stop resumes to exactly the record it saved (a resume that stops at once writes the same
// game back; a round saved while it ends is ended then), and the resumed game plays on to
// its summary.
TEST(BotAbilityResume, EveryStopOfAnAbilityGameResumesToItsRecordAndPlaysOn) {
    std::set<std::int32_t> stagesStoppedIn;
    int stops = 0;
    for (const std::uint64_t seed : {3u, 8u}) {
        for (std::int64_t actions = 12; actions < 400; actions += 41) {
            MemoryBotGame game;
            const auto stopped = game.Play(kAbilitiesSet, seed, actions, false);
            ASSERT_FALSE(stopped.empty()) << "seed " << seed << " actions " << actions;
            if (!stopped.back().stopped) continue;  // the game ended first
            const std::optional<std::string> saved = game.saves->GameLoadBytes();
            ASSERT_TRUE(saved) << "seed " << seed << " actions " << actions;
            const nlohmann::json record = ParseJson(*saved);
            stagesStoppedIn.insert(record["EmpireData"]["Stage"].get<std::int32_t>());
            ++stops;

            const auto again = game.Play(kAbilitiesSet, seed + 1000, 0, true);
            ASSERT_FALSE(again.empty());
            EXPECT_TRUE(again.back().stopped) << "seed " << seed << " actions " << actions;
            const std::optional<std::string> resaved = game.saves->GameLoadBytes();
            ASSERT_TRUE(resaved);
            // A round saved while it ends (its outro over, the empire fading out) is ended
            // on resume and the game moves on; every other stop comes back as it was.
            if (record["EmpireData"]["Stage"].get<std::int32_t>() != static_cast<std::int32_t>(EmpireStage::RoundEnding)) {
                EXPECT_EQ(ParseJson(*resaved), record)
                    << "seed " << seed << " actions " << actions << ": the resumed game is the one saved";
            }

            const auto finished = game.Play(kAbilitiesSet, seed + 2000, -1, true);
            ASSERT_FALSE(finished.empty());
            EXPECT_TRUE(finished.back().finished && !finished.back().stopped)
                << "seed " << seed << " actions " << actions << ": the resumed game reaches its summary";
        }
    }
    EXPECT_GT(stops, 10);
    EXPECT_TRUE(stagesStoppedIn.count(static_cast<std::int32_t>(EmpireStage::PostRoll)))
        << "some stop waits on a post-roll ability";
    EXPECT_TRUE(stagesStoppedIn.count(static_cast<std::int32_t>(EmpireStage::EmpireExpanding)));
    EXPECT_TRUE(stagesStoppedIn.count(static_cast<std::int32_t>(EmpireStage::RoundEnding)))
        << "some stop falls while a round ends (such a save once resumed to a game that never went on)";
}

}  // namespace
}  // namespace rh
