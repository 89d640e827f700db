#pragma once

namespace rh {

class BuildingController;
class Popup;
class VillageTheme;

/// What a building needs of the content of its popup: to be set up for it. The contents
/// themselves (the description, the ability's choices) belong to the abilities; a building
/// finds its content among the popup's components through this interface.
class BuildingPopupContent {
public:
    virtual ~BuildingPopupContent() = default;
    virtual void Setup(BuildingController* building, rh::Popup* buildingPopup, const VillageTheme* theme) = 0;
};

}  // namespace rh
