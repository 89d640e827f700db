/*
 * Shows whether a box of a building can be paid for and turns a tap on it into a build command.
 * StatusRefresh works out isEgible_ and redraws the parts from it; TapAction relies on that stored
 * result, so a refresh is needed after the empire's resources or peons change. Built plays the
 * sound and the spending effect.
 */
#include "village/BuildingBox.h"

#include <memory>

#include "commands/EmpireServices.h"
#include "sheet/ResourceDisplay.h"
#include "sheet/SheetVfx.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Label.h"
#include "sheet/ElementColor.h"
#include "shell/UiSound.h"
#include "village/CommandBuild.h"

namespace rh {

// A box without a display yields an empty container.
ResourceContainer BuildingBox::ResourcesContainer() const {
    return ResourcesDisplay ? ResourcesDisplay->Container : ResourceContainer{};
}

void BuildingBox::Start() { StatusRefresh(); }

void BuildingBox::StatusRefresh() {
    // A used box or one short of peons is settled here, without testing resources. Otherwise the
    // cost must be payable and the tutorial must not lock the box.
    if (IsUsed() || !EmpireOf(*this).PeonsTest(Peons, PeonAction::VillageSheet))
        isEgible_ = false;
    else
        isEgible_ = EmpireOf(*this).ResourceTest(ResourcesContainer(), DiscountType::None, true) &&
                    !isLockedInTutorial();

    if (Background) {
        if (BackgroundColor) Background->color = BackgroundColor->Color(isEgible_);
        Background->SetEnabled(!IsUsed());
    }
    if (CheckMark) CheckMark->Object().SetActive(IsUsed());
    if (PeonsCounter) {
        PeonsCounter->Object().SetActive(!IsUsed());
        PeonsCounter->SetText(std::to_string(Peons));
    }
    if (ResourcesDisplay) {
        ResourcesDisplay->SetIsEgible(isEgible_);
        ResourcesDisplay->SetIsUsed(IsUsed());
        ResourcesDisplay->AppearanceRefresh();
    }
}

bool BuildingBox::TapAction() {
    // The result tells whether a command was given; Tapped ignores it.
    if (!EmpireOf(*this).IsInteractable() || IsUsed() || !IsEgible()) return false;
    EmpireOf(*this).CommandGive(std::make_unique<CommandBuild>(ID()));
    return true;
}

void BuildingBox::Tapped() { TapAction(); }

void BuildingBox::Built(SceneObject* sender) {
    // Only the box whose own object is the sender reacts, so other boxes receiving the same call
    // stay silent.
    if (sender != &Object()) return;
    PlayUiSound(GetEngine(), "coin");
    const ResourceContainer c = ResourcesContainer();
    if (SheetVfx* vfx = SheetVfx::Of(GetEngine()); vfx && c.resource && c.Quantity > 0)
        vfx->VfxSpend(c.resource, Object().WorldPosition(), std::nullopt, 0.0f);
}

BuildingBoxSaveData BuildingBox::GenerateSaveDataBox() const {
    BuildingBoxSaveData data;
    data.Set(GenerateSaveData());
    // Without a display this part keeps its default value, and RestoreBox skips it in the same
    // way.
    if (ResourcesDisplay) data.ResourceDisplayData = ResourcesDisplay->GenerateSaveData();
    return data;
}

void BuildingBox::RestoreBox(const BuildingBoxSaveData& data) {
    Restore(data);
    if (ResourcesDisplay) ResourcesDisplay->Restore(data.ResourceDisplayData);
}

}  // namespace rh
