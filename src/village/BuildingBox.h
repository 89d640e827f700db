#pragma once

#include <cstdint>

#include "sheet/EmpireElement.h"
#include "treasury/ResourceContainer.h"
#include "village/BuildingSaveData.h"

namespace rh {

class ElementColor;
class Label;
class ResourceDisplay;
class SceneObject;
class SpriteRenderer;

/// One payment towards a building: the resource of its display and Peons peons of the village
/// sheet. Once every box of a building is paid the building is built (the building sees it in
/// its own refresh). Eligible while not paid, the peons and the resource are there (no
/// discount, jokers allowed) and the tutorial does not lock it.
class BuildingBox : public EmpireElement {
public:
    std::int32_t Peons = 1;
    ResourceDisplay* ResourcesDisplay = nullptr;
    const ElementColor* BackgroundColor = nullptr;
    SpriteRenderer* Background = nullptr;
    /// Drawn over a paid box; optional.
    SpriteRenderer* CheckMark = nullptr;
    /// Shows Peons beside the peon icon; optional.
    rh::Label* PeonsCounter = nullptr;

    /// What a payment costs; no resource and 0 without a display.
    ResourceContainer ResourcesContainer() const;

    void StatusRefresh() override;
    /// Gives the build command when the box is eligible in the empire-expanding stage; false
    /// when it could not be given (a tap's own work, for the bot and tests too).
    bool TapAction();
    /// The response to the boxes' use event: for this box's own use, the payment's sound and
    /// the resource flying from the HUD to the box.
    void Built(SceneObject* sender);

    BuildingBoxSaveData GenerateSaveDataBox() const;
    void RestoreBox(const BuildingBoxSaveData& data);

protected:
    void Start() override;
    void Tapped() override;
};

}  // namespace rh
