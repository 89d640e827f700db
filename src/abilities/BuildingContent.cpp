/*
 * Fills the common part of a building popup from its controller. Setup stores the building, popup
 * and themed background and copies the picture; Refresh then writes texts, colors and level each
 * time. A widget left unset is skipped, so layouts may leave parts out.
 */
#include "abilities/BuildingContent.h"

#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "sheet/VillageTheme.h"
#include "sheet/ElementColor.h"
#include "shell/AppText.h"
#include "shell/TutorialHost.h"
#include "village/BlueprintUI.h"
#include "village/BuildingController.h"
#include "village/BuildingLevelCounterUI.h"

namespace rh {

void BuildingContent::Setup(BuildingController* building, rh::Popup* buildingPopup, const VillageTheme* theme) {
    building_ = building;
    buildingPopup_ = buildingPopup;
    // With no theme the name stays empty, and Refresh then leaves the background as the asset has
    // it.
    buildingBackgorundSprite = theme ? theme->BuildingUIBackground : std::string{};
    AnimSetup();
    if (Blueprint && building_) Blueprint->Setup(*building_);
}

void BuildingContent::AnimSetup() {
    if (BuildingImage && building_ && building_->BuildingImage) BuildingImage->sprite = building_->BuildingImage->sprite;
}

void BuildingContent::AnimRefresh(bool isIngame, bool isActive) {
    if (!BuildingImage) return;
    const ElementColor* colors = isIngame ? ContentInGameColor : ContentPreviewColor;
    if (colors) BuildingImage->color = colors->Color(isActive);
}

std::string BuildingContent::DescriptionText(Engine& engine, const std::string& translated, int rewardQuantity) {
    if (translated.empty()) return translated;
    // The placeholder is searched for in the parsed text, so it has to come through Parse intact.
    std::string text = AppText::Parse(engine, translated);
    static const std::string kReward = "{[reward]}";
    const std::string quantity = std::to_string(rewardQuantity);
    // Replaces each occurrence: with quantity 3, "Gain {[reward]}" becomes "Gain 3". The search
    // resumes after the inserted digits, so replaced text is not scanned again.
    for (std::size_t at = text.find(kReward); at != std::string::npos; at = text.find(kReward, at + quantity.size()))
        text.replace(at, kReward.size(), quantity);
    return text;
}

void BuildingContent::Refresh(bool isPreviewMode, bool isBuildingUnlockedInPreviewMode) {
    if (!building_) return;
    if (BuildingName) BuildingName->SetText(AppText::Translate(GetEngine(), building_->BuildingName));
    if (BuildingDescription)
        BuildingDescription->SetText(
            DescriptionText(GetEngine(), AppText::Translate(GetEngine(), building_->BuildingDescription), building_->RewardQuantity()));
    if (BuildingStatus && !isPreviewMode) {
        // Working is tested first, so a building that is both built and working shows as working.
        const char* term = building_->IsWorking() ? "building_status_working"
                           : building_->IsBuilt() ? "building_status_built"
                                                  : "building_status_unbuilt";
        BuildingStatus->SetText(AppText::Parse(GetEngine(), AppText::Translate(GetEngine(), term)));
    }
    if (BuildingBackground && !buildingBackgorundSprite.empty()) BuildingBackground->sprite = buildingBackgorundSprite;
    // A preview has no game state to ask, so its caller says whether the building counts as
    // active.
    const bool active = isPreviewMode ? isBuildingUnlockedInPreviewMode : building_->IsEgible();
    AnimRefresh(!isPreviewMode, active);
    if (LevelCounter) LevelCounter->Refresh(building_->Level());
    // Previews stop here, so the tutorial is cued only by a popup in a game.
    if (isPreviewMode) return;
    TutorialHost::Cue(GetEngine(), PlayCue::BuildingPopupShown, building_->Object().Name());
}

}  // namespace rh
