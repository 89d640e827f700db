#include "game/GameFlowTypes.h"

#include "game/GameConfig.h"
#include "game/GameEvent.h"
#include "game/GameEventListener.h"
#include "game/GamePlayMofifiersController.h"
#include "game/GameSummaryPopup.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "shell/PopupFields.h"

namespace rh {

namespace {

void RegisterSummary(ComponentRegistry& registry) {
    registry.Register<GameConfig>("GameConfig")
        .Field("VillageUnlockPriceFirst", &GameConfig::VillageUnlockPriceFirst)
        .Field("VillageUnlockPriceDelta", &GameConfig::VillageUnlockPriceDelta)
        .Field("VillageUnlockPriceMax", &GameConfig::VillageUnlockPriceMax)
        .Field("VillageTotalCount", &GameConfig::VillageTotalCount)
        .Field("Ranks", &GameConfig::Ranks)
        .Field("Stars", &GameConfig::Stars);
    auto summary = registry.Register<GameSummaryPopup>("GameSummaryPopup");
    PopupFields<GameSummaryPopup>(summary)
        .Field("StarActiveColor", &GameSummaryPopup::StarActiveColor)
        .Field("StarInactiveColor", &GameSummaryPopup::StarInactiveColor)
        .Field("YourScoreText", &GameSummaryPopup::YourScoreText)
        .Field("HighScoreText", &GameSummaryPopup::HighScoreText)
        .Field("NewRecordText", &GameSummaryPopup::NewRecordText)
        .Field("SharingMessage", &GameSummaryPopup::SharingMessage)
        .Field("ScoreLabel", &GameSummaryPopup::ScoreLabel)
        .Field("HighScoreLabel", &GameSummaryPopup::HighScoreLabel)
        .Field("Rank", &GameSummaryPopup::Rank)
        .Field("Stars", &GameSummaryPopup::Stars)
        .Field("ShareResultLabel", &GameSummaryPopup::ShareResultLabel)
        .Field("ShareSavedText", &GameSummaryPopup::ShareSavedText)
        .Field("ShareUnavailableText", &GameSummaryPopup::ShareUnavailableText)
        .Field("ShareFailedText", &GameSummaryPopup::ShareFailedText)
        .Action("Share", &GameSummaryPopup::Share);
}

}  // namespace

void RegisterGameFlowTypes(ComponentRegistry& registry) {
    RegisterSummary(registry);
    registry.RegisterAsset<GameEvent>("GameEvent").Action("Trigger", &GameEvent::Trigger);
    registry.Register<GameEventListener>("GameEventListener")
        .Field("Event", &GameEventListener::Event)
        .Field("Response", &GameEventListener::Response);
    // Its list starts empty and is changed only by play; content just places it on the empire.
    registry.Register<GamePlayMofifiersController>("GamePlayMofifiersController");
}

}  // namespace rh
