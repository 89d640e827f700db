#include "sheet/HarvestingBox.h"

#include <memory>

#include "commands/EmpireServices.h"
#include "game/EmpireController.h"
#include "platform/events/GameEvent.h"
#include "game/GamePlayMofifiersController.h"
#include "game/HudController.h"
#include "game/ResourceDisplay.h"
#include "platform/random/Random.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"
#include "sheet/CommandHarvest.h"
#include "sheet/ElementColor.h"
#include "sheet/FieldController.h"
#include "shell/TutorialHost.h"
#include "treasury/Resource.h"
#include "treasury/TreasuryController.h"

namespace rh {

ResourceContainer HarvestingBox::ResourcesContainer() const {
    return ResourcesDisplay ? ResourcesDisplay->Container : ResourceContainer{};
}

bool HarvestingBox::IsHarvestedForFree() const {
    const EmpireController* empire = EmpireOf(*this).Active();
    const ResourceContainer c = ResourcesContainer();
    return empire && empire->Modifiers && c.resource && empire->Modifiers->HarvestForFreeTest(c.resource);
}

void HarvestingBox::Start() { StatusRefresh(); }

void HarvestingBox::StatusRefresh() {
    if (IsUsed() || !ParentField || !ParentField->IsUnlocked())
        isEgible_ = false;
    else if (EmpireOf(*this).PeonsTest(Peons, PeonAction::Harvest) || IsHarvestedForFree())
        isEgible_ = !isLockedInTutorial();
    else
        isEgible_ = false;

    if (Background) {
        if (BackgroundColor) Background->color = BackgroundColor->Color(isEgible_);
        Background->SetEnabled(!IsUsed());
    }
    if (CheckMark) CheckMark->Object().SetActive(IsUsed());
    if (ResourcesDisplay) {
        ResourcesDisplay->SetIsEgible(isEgible_);
        ResourcesDisplay->SetIsUsed(IsUsed());
        ResourcesDisplay->AppearanceRefresh();
    }
}

void HarvestingBox::Harvest() {
    const ResourceContainer c = ResourcesContainer();
    // The resource's harvesting sound (HarvestingSfxId) plays here with the audio work.
    if (HudController* hud = HudController::Find(*this); hud && c.resource) {
        float delay = 0.0f;
        for (std::int32_t k = 0; k < c.Quantity; ++k) {
            hud->VfxHarvest(c.resource, Object().WorldPosition(), delay);
            delay += hud->VfxDelayCollectDelta();
        }
    }
    UsageIncrease();
    if (OnHarvestEvent) OnHarvestEvent->Trigger(&Object());
    const EmpireController* empire = EmpireOf(*this).Active();
    if (empire && empire->Treasury && c.resource && TutorialHost::Running(GetEngine()))
        TutorialHost::Cue(GetEngine(), PlayCue::Harvested, c.resource->Name(),
                          empire->Treasury->ResourceQuantity(c.resource));
}

void HarvestingBox::UsageDecrease() {
    EmpireElement::UsageDecrease();
    if (OnHarvestRevokeEvent) OnHarvestRevokeEvent->Trigger(&Object());
}

bool HarvestingBox::TapAction() {
    const EmpireController* empire = EmpireOf(*this).Active();
    if (!empire || !empire->IsInteractable() || !IsEgible()) return false;
    EmpireOf(*this).CommandGive(std::make_unique<CommandHarvest>(ID()));
    return true;
}

void HarvestingBox::Tapped() { TapAction(); }

HarvestingBoxSaveData HarvestingBox::GenerateSaveDataBox() const {
    HarvestingBoxSaveData data;
    data.Set(GenerateSaveData());
    if (ResourcesDisplay) data.ResourceDisplayData = ResourcesDisplay->GenerateSaveData();
    return data;
}

void HarvestingBox::RestoreBox(const HarvestingBoxSaveData& data) {
    Restore(data);
    if (ResourcesDisplay) ResourcesDisplay->Restore(data.ResourceDisplayData);
}

}  // namespace rh
