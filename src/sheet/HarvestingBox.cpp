/*
 * Decides when a box may be harvested and shows the result of a harvest or its undo. StatusRefresh
 * stores the eligibility flag, a tap tests that stored flag and gives a CommandHarvest by id, and
 * Harvest then handles the effects, the counters and the events. The flag is only as fresh as the
 * last refresh, so changes in the field, the peons or the modifiers need one before they affect
 * taps.
 */
#include "sheet/HarvestingBox.h"

#include <memory>

#include "commands/EmpireServices.h"
#include "platform/events/GameEvent.h"
#include "commands/GamePlayMofifiersController.h"
#include "sheet/ResourceDisplay.h"
#include "sheet/SheetVfx.h"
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
    const GamePlayMofifiersController* modifiers = EmpireOf(*this).Modifiers();
    const ResourceContainer c = ResourcesContainer();
    return modifiers && c.resource && modifiers->HarvestForFreeTest(c.resource);
}

void HarvestingBox::Start() { StatusRefresh(); }

void HarvestingBox::StatusRefresh() {
    // Use and the field's lock come first, so free harvesting gets round the peon cost only: it
    // opens neither a locked field nor a used box, and the tutorial lock still applies.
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
    if (SheetVfx* vfx = SheetVfx::Of(GetEngine()); vfx && c.resource) {
        // One icon per unit, each starting one step later: quantity 3 gives delays of 0, 1 and 2
        // steps, and quantity 0 shows none.
        float delay = 0.0f;
        for (std::int32_t k = 0; k < c.Quantity; ++k) {
            vfx->VfxHarvest(c.resource, Object().WorldPosition(), delay);
            delay += vfx->VfxDelayCollectDelta();
        }
    }
    // The counter must rise before OnHarvestEvent, because the field's ResourceHarvestedHandle
    // reads it to see whether all boxes are used.
    UsageIncrease();
    if (OnHarvestEvent) OnHarvestEvent->Trigger(&Object());
    TreasuryController* treasury = EmpireOf(*this).Treasury();
    if (treasury && c.resource && TutorialHost::Running(GetEngine()))
        TutorialHost::Cue(GetEngine(), PlayCue::Harvested, c.resource->Name(), treasury->ResourceQuantity(c.resource));
}

void HarvestingBox::UsageDecrease() {
    // The counter drops first for the same reason: the field must find this box unused to clear
    // its fully harvested flag.
    EmpireElement::UsageDecrease();
    if (OnHarvestRevokeEvent) OnHarvestRevokeEvent->Trigger(&Object());
}

bool HarvestingBox::TapAction() {
    // A refusal gives no command and changes nothing, so the caller can simply try another box.
    if (!EmpireOf(*this).IsInteractable() || !IsEgible()) return false;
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
    // The usage counters come back here, but the looks do not follow until a StatusRefresh.
    Restore(data);
    if (ResourcesDisplay) ResourcesDisplay->Restore(data.ResourceDisplayData);
}

}  // namespace rh
