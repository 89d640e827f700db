#pragma once

#include <functional>
#include <string>

#include "abilities/AbilityFixture.h"
#include "abilities/BuildingInGamePopup.h"
#include "abilities/BuildingContent.h"
#include "commands/CommandsManager.h"
#include "commands/CommandsManagerSaveData.h"
#include "game/GameRecordTypes.h"
#include "platform/storage/JsonRecordSerializer.h"
#include "game/ShippedGameLoader.h"
#include "shell/ItemsSelector.h"
#include "shell/SelectableItem.h"
#include "platform/ui/Toggle.h"

namespace rh::testing_abilities {

/// The shipped game of one of the village sets that act before the roll, before the tokens and
/// in the free actions, in its first empire-expanding stage, with the abilities' test host.
class TradingFixture : public AbilityFixture {
protected:
    /// Omen Moor (before the roll and the tokens, the resource chosen once) and Quayside (the
    /// trading buildings).
    static constexpr std::int32_t kOmenMoor = 6;
    static constexpr std::int32_t kQuayside = 7;

    std::int32_t StartingSet() const override { return kOmenMoor; }

    /// The building's popup content, of its own type.
    template <class C>
    C& ContentOf(BuildingController& b) {
        auto* c = dynamic_cast<C*>(b.Content());
        EXPECT_NE(c, nullptr) << b.Object().Name();
        return *c;
    }
    /// The building popup shown now, come in; nullptr when none comes.
    BuildingInGamePopup* ShownBuildingPopup() { return dynamic_cast<BuildingInGamePopup*>(ShownPopup()); }
    /// Turns on entry k of a single-choice selector.
    static void Choose(ItemsSelector* selector, std::size_t k) {
        ASSERT_NE(selector, nullptr);
        const auto items = selector->Items();
        ASSERT_LT(k, items.size());
        items[k]->Toggle->SetIsOn(true);
    }
    /// The entry of a resource selector that offers that resource.
    std::size_t EntryOf(ItemsSelector* selector, const char* resource) {
        const auto items = selector->Items();
        for (std::size_t k = 0; k < items.size(); ++k)
            if (auto* c = dynamic_cast<ResourceContainer*>(items[k]->Content()); c && c->resource == R(resource)) return k;
        ADD_FAILURE() << resource << " is not offered";
        return 0;
    }

    /// The newest command of the stack as the game save reads it back: written with the whole
    /// stack and read again with the game's record kinds, of the same kind.
    template <class C>
    std::unique_ptr<C> NewestThroughTheSave() {
        const CommandsManagerSaveData data = Empire()->Commands().GenerateSaveData();
        const std::string text = JsonRecordSerializer::ToJson(data, GameRecordTypes());
        auto back = JsonRecordSerializer::FromJson<CommandsManagerSaveData>(text, GameRecordTypes());
        EXPECT_EQ(JsonRecordSerializer::ToJson(back, GameRecordTypes()), text) << "save, read, save is identical";
        if (back.Commands.empty()) return nullptr;
        auto* typed = dynamic_cast<C*>(back.Commands.back().get());
        EXPECT_NE(typed, nullptr) << text;
        if (!typed) return nullptr;
        back.Commands.back().release();
        return std::unique_ptr<C>(typed);
    }
    /// The treasury's record, to compare whole states.
    std::string TreasuryText() { return JsonRecordSerializer::ToJson(Treasury().GenerateSaveData()); }

    /// Ends the turn and plays the next round up to its empire-expanding stage as the player
    /// does (rolling, taking the first tokens), a building popup answered by `answer` (which
    /// must close it); false when the stage is not reached in 20 s of game time.
    bool PlayNextRound(const std::function<void(BuildingInGamePopup&)>& answer) {
        engine.Services().Withdraw<AbilityHost>(&host);  // the game's own roller and host
        const std::int32_t round = game->Round();
        Empire()->RoundNext();
        bool reached = false;
        for (int i = 0; i < 1200 && !reached; ++i) {
            EmpireController* empire = Empire();
            const bool fading = FadeImage::Instance(engine)->IsFading();
            if (empire && empire->Stage() == EmpireStage::EmpireExpanding && !empire->StageIsDone() && !fading &&
                game->Round() == round + 1) {
                reached = true;
                break;
            }
            RollerController* roller = game->RollerController;
            if (roller && roller->ButtonClose && roller->ButtonClose->Object().ActiveInHierarchy() && !fading)
                roller->ButtonClose->Click();
            Popup* popup = PopupsManager::ActivePopupIn(engine);
            if (auto* building = dynamic_cast<BuildingInGamePopup*>(popup); building && building->IsVisible())
                answer(*building);
            else if (!test::TakeFirstTokens(popup) && !test::ClaimShownToken(popup) && popup && popup->IsVisible() &&
                     popup->ButtonYes && popup->ButtonYes->Object().ActiveInHierarchy())
                popup->ButtonYes->Click();
            engine.Tick(kStep);
        }
        engine.Services().Provide<AbilityHost>(&host);
        return reached;
    }
};

}  // namespace rh::testing_abilities
