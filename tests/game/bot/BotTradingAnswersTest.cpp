/*
 * Stops seeded bot games of two village sets after rising numbers of actions, resumes each from
 * its save and compares the save written next with the first one, then plays on to the end. The
 * runs of one stop share a memory store, so each save has to be read out before the next run
 * replaces it. Type names seen in the saves and abilities that acted are gathered over all the
 * stops and checked only after the loops, since no single game has to show them all.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "abilities/AbilityActLog.h"
#include "game/EmpireStage.h"
#include "game/bot/MemoryBotGame.h"

namespace rh {
namespace {

using test::MemoryBotGame;

/// Every "$type" named anywhere in the record.
void TypesIn(const nlohmann::json& j, std::set<std::string>& out) {
    if (j.is_object()) {
        if (auto it = j.find("$type"); it != j.end() && it->is_string()) out.insert(it->get<std::string>());
        // The walk also enters the "$type" value itself; a string is neither object nor array, so
        // the recursion ends there.
        for (const auto& [key, value] : j.items()) TypesIn(value, out);
    } else if (j.is_array()) {
        for (const auto& value : j) TypesIn(value, out);
    }
}

// The bot plays the two sets of the pre-roll, token, resource-choice and trading buildings
// through their popups' controls, and games stopped at many moments (a chosen resource held,
// trading commands on the stack) resume to exactly the record they saved and play on to their
// summary.
TEST(BotTradingAnswers, UsesTheTradingBuildingsAndEveryStopResumesToItsRecord) {
    constexpr std::int32_t kOmenMoor = 6;
    constexpr std::int32_t kQuayside = 7;
    std::set<std::string> saved;
    std::set<std::string> acted;
    for (const std::int32_t set : {kOmenMoor, kQuayside}) {
        // Stops after 150, 260, 370, 480 and 590 actions; the next step, 700, is already outside
        // the range.
        for (std::int64_t actions = 150; actions < 700; actions += 110) {
            MemoryBotGame game;
            const auto stopped = game.Play(set, 11, actions, false);
            ASSERT_FALSE(stopped.empty());
            // A game that ended before reaching its limit has no stopped state to resume.
            if (!stopped.back().stopped) continue;
            const std::optional<std::string> bytes = game.saves->GameLoadBytes();
            ASSERT_TRUE(bytes) << "set " << set << " actions " << actions;
            const nlohmann::json record = nlohmann::json::parse(*bytes);
            TypesIn(record, saved);

            // A limit of 0 actions makes the resumed game stop at once and save again. The seed
            // differs from the first run's 11, so equal records can't come from replaying the same
            // seed.
            const auto again = game.Play(set, 1011, 0, true);
            ASSERT_FALSE(again.empty());
            const std::optional<std::string> resaved = game.saves->GameLoadBytes();
            ASSERT_TRUE(resaved);
            if (record["EmpireData"]["Stage"].get<std::int32_t>() != static_cast<std::int32_t>(EmpireStage::RoundEnding)) {
                EXPECT_EQ(nlohmann::json::parse(*resaved), record)
                    << "set " << set << " actions " << actions << ": the resumed game is the one saved";
            }
            const auto finished = game.Play(set, 2011, -1, true);
            ASSERT_FALSE(finished.empty());
            EXPECT_TRUE(finished.back().finished && !finished.back().stopped) << "set " << set << " actions " << actions;
            // Only names are kept, so an ability counts once however often it acted; stops skipped
            // above add nothing.
            for (const auto& [type, count] : AbilityActLog::Of(game.engine).Counts()) acted.insert(type);
        }
    }
    EXPECT_TRUE(saved.count("SingleResourceAbilitySaveData")) << "some stop holds a chosen resource";
    for (const char* type : {"DarkChapelAbility", "DeconstructionAbility", "ModernFarmAbility", "AdditionalTokensAbility",
                             "RandomizeFavorTokensAbility", "ChooseResourceToGainAbility", "FujiAppleFestivalContent",
                             "GuardedWoodshedContent", "WelcomePartyContent", "BastsAltarContent"})
        EXPECT_TRUE(acted.count(type)) << type << " acted in some game";
}

}  // namespace
}  // namespace rh
