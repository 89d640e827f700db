#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "shell/PopupType.h"
#include "village/BuildingPopupContent.h"

namespace rh {

class BlueprintUI;
class BuildingController;
class BuildingLevelCounterUI;
class ElementColor;
class Image;
class Label;
class Popup;
class VillageTheme;

/// The base of every building popup content: the building's name, description (with
/// "{[reward]}" filled in), picture and level. Contents whose abilities need a choice derive
/// from it; this base offers none, so its tap-opened popup has Ok and Cancel.
class BuildingContent : public Component, public BuildingPopupContent {
public:
    // --- set in the assets ---------------------------------------------------------------------
    /// Optional: the theme's building background.
    rh::Image* BuildingBackground = nullptr;
    /// Optional: the building's picture (the sprite of its picture on the sheet), tinted by
    /// ContentInGameColor in a game and ContentPreviewColor in a preview.
    rh::Image* BuildingImage = nullptr;
    rh::Label* BuildingName = nullptr;
    rh::Label* BuildingDescription = nullptr;
    /// Optional: where the building stands (not built, built and working from the next
    /// round, working), in the player's words.
    rh::Label* BuildingStatus = nullptr;
    BuildingLevelCounterUI* LevelCounter = nullptr;
    /// Optional: the picture of the building's first blueprint, drawn at Setup.
    BlueprintUI* Blueprint = nullptr;
    const ElementColor* ContentInGameColor = nullptr;
    const ElementColor* ContentPreviewColor = nullptr;

    BuildingController* Building() const { return building_; }
    rh::Popup* BuildingPopup() const { return buildingPopup_; }

    /// Once, right after the building made its popup and this content (a preview passes itself
    /// as the popup and the theme of the building's set).
    void Setup(BuildingController* building, rh::Popup* buildingPopup, const VillageTheme* theme) override;
    virtual PopupType GetPopupType() const { return PopupType::OkCancel; }
    /// Before the popup shows (false, false); in a preview (true, whether unlocked).
    virtual void Refresh(bool isPreviewMode, bool isBuildingUnlockedInPreviewMode);

    /// The description's text: translated, parsed, "{[reward]}" replaced by the quantity; an
    /// empty text stays empty.
    static std::string DescriptionText(Engine& engine, const std::string& translated, int rewardQuantity);

protected:
    void AnimSetup();
    void AnimRefresh(bool isIngame, bool isActive);

private:
    BuildingController* building_ = nullptr;
    rh::Popup* buildingPopup_ = nullptr;
    std::string buildingBackgorundSprite;
};

}  // namespace rh
