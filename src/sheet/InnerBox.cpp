/*
 * Decides whether a box's cost can be paid now, shows the answer on its resource displays, and
 * turns a tap into a spend command. The holder behind ParentBox settles the peon action and the
 * discount, so one class serves construction and storage boxes. The input methods take no payment
 * themselves: they give a command carrying the box's ID and rely on the eligibility stored by the
 * last refresh. A change in treasury, peons or holder therefore needs a StatusRefresh before taps
 * are judged by it.
 */
#include "sheet/InnerBox.h"

#include <memory>

#include "commands/EmpireServices.h"
#include "sheet/ResourceDisplay.h"
#include "sheet/SheetVfx.h"
#include "platform/input/TouchLayer.h"
#include "platform/physics2d/Physics2D.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "sheet/CommandBuildingStorageSpend.h"
#include "sheet/CommandConstructionSpend.h"
#include "sheet/ConstructionBox.h"
#include "treasury/TreasuryController.h"

namespace rh {

void InnerBox::CollectDisplays(std::vector<ResourceDisplay*>& out) const {
    out.clear();
    for (std::size_t i = 0; i < Object().ChildCount(); ++i)
        if (auto* d = Object().Child(i)->GetComponent<ResourceDisplay>()) out.push_back(d);
}

std::vector<ResourceDisplay*> InnerBox::Displays() const {
    std::vector<ResourceDisplay*> out;
    CollectDisplays(out);
    return out;
}

std::vector<ResourceContainer> InnerBox::CostOf(const std::vector<ResourceDisplay*>& displays) {
    std::vector<ResourceContainer> cost;
    cost.reserve(displays.size());
    for (const ResourceDisplay* d : displays) cost.push_back(d->Container);
    return cost;
}

std::vector<ResourceContainer> InnerBox::GrabResources() const { return CostOf(Displays()); }

// Also false without a ParentBox, so a caller that needs a holder has to test the pointer itself,
// as TapAction does.
bool InnerBox::IsConstructionPart() const { return ParentBox && ParentBox->IsConstructionBox(); }

void InnerBox::StatusRefresh() { StatusRefreshWith(EmpireOf(*this)); }

void InnerBox::StatusRefreshWith(EmpireServices& empire) {
    // One walk of the displays serves the whole refresh (the sheet refreshes every box after
    // each change, thousands of times a game). The lists are the box's own scratch, taken for
    // the call so that their storage is reused; a refresh reached from inside this one (none
    // is known) would find them empty and use fresh ones.
    std::vector<ResourceDisplay*> displays = std::move(displaysScratch_);
    CollectDisplays(displays);
    // With no active empire the holder, peons, resources and tutorial lock are not asked: a box
    // not yet used counts as eligible.
    if (empire.Active() == nullptr) {
        isEgible_ = !IsUsed();
    } else {
        const bool construction = IsConstructionPart();
        const PeonAction action = construction ? PeonAction::Construct : PeonAction::VillageSheet;
        const DiscountType discount = construction ? DiscountType::Construction : DiscountType::None;
        // The same order of tests as ever: each one runs only when those before it passed.
        bool egible = ParentBox && ParentBox->IsAvailable() && empire.PeonsTest(Peons, action);
        if (egible) {
            // Built from the displays already collected; GrabResources would walk the children
            // again and allocate new lists.
            std::vector<ResourceContainer> cost = std::move(costScratch_);
            cost.clear();
            for (const ResourceDisplay* d : displays) cost.push_back(d->Container);
            egible = empire.ResourcesTest(cost, discount, true);
            costScratch_ = std::move(cost);
        }
        isEgible_ = egible && !IsUsed() && !isLockedInTutorial();
    }
    const bool used = UsageCounter() > 0;
    for (ResourceDisplay* d : displays) {
        // Both flags must be set before AppearanceRefresh, which reads them to pick the sprite,
        // colours and visibility.
        d->SetIsEgible(isEgible_);
        d->SetIsUsed(used);
        d->AppearanceRefresh();
    }
    // The list goes back with its old pointers still in it; CollectDisplays clears it before the
    // next refresh reads them.
    displaysScratch_ = std::move(displays);
    if (Background) Background->SetActive(!IsUsed());
    if (UsedMark) UsedMark->SetActive(IsUsed());
    if (TapButton) TapButton->interactable = isEgible_ && !IsUsed();
}

// Reads the treasury's last spent container, so it has to run after the spend it shows and before
// another replaces it.
void InnerBox::ConstructionSpend() {
    const TreasuryController* treasury = EmpireOf(*this).Treasury();
    if (!treasury) return;
    const ResourceContainer& spent = treasury->LastSpent;
    if (spent.Quantity <= 0) return;
    if (SheetVfx* vfx = SheetVfx::Of(GetEngine()))
        vfx->VfxSpend(spent.resource, Object().WorldPosition(), std::nullopt, 0.0f);
}

// A hit on a paid or ineligible box still returns true but gives no command. The holder's kind is
// not asked here and the command is the construction one; OnTapUI, in turn, refuses construction
// parts.
bool InnerBox::OnTap(const Finger& finger) {
    const Camera* camera = Camera::FindFor(Object());
    if (!camera) return false;
    const Vec2 point = camera->ScreenToWorld(finger.screenPosition).XY();
    if (!Physics2D::OverlapPointOn(GetEngine(), Object(), point, Physics2D::kTouchLayers)) return false;
    // The construction box use sound plays here with the audio work.
    if (!IsUsed() && IsEgible()) EmpireOf(*this).CommandGive(std::make_unique<CommandConstructionSpend>(ID()));
    return true;
}

void InnerBox::OnTapUI() {
    if (IsUsed() || !IsEgible() || IsConstructionPart()) return;
    // The storage box use sound plays here with the audio work.
    EmpireOf(*this).CommandGive(std::make_unique<CommandBuildingStorageSpend>(ID()));
}

bool InnerBox::TapAction() {
    // Unlike the two tap handlers, this also asks whether the empire is interactable and whether
    // there is a holder.
    if (!EmpireOf(*this).IsInteractable() || IsUsed() || !IsEgible() || !ParentBox) return false;
    if (IsConstructionPart())
        EmpireOf(*this).CommandGive(std::make_unique<CommandConstructionSpend>(ID()));
    else
        EmpireOf(*this).CommandGive(std::make_unique<CommandBuildingStorageSpend>(ID()));
    return true;
}

InnerBoxSaveData InnerBox::GenerateSaveDataInner() const {
    InnerBoxSaveData data;
    data.Set(GenerateSaveData());
    const auto& all = Displays();
    data.ResourceDisplaysData.reserve(all.size());
    for (const ResourceDisplay* d : all) data.ResourceDisplaysData.push_back(d->GenerateSaveData());
    return data;
}

void InnerBox::RestoreInner(const InnerBoxSaveData& data) {
    Restore(data);
    const std::vector<ResourceDisplay*> displays = Displays();
    // Quantities are matched by position, and a display beyond the last record keeps its own. The
    // numbers on screen change only at the next AppearanceRefresh.
    for (std::size_t k = 0; k < displays.size() && k < data.ResourceDisplaysData.size(); ++k)
        displays[k]->Restore(data.ResourceDisplaysData[k]);
}

InnerBox::Summary InnerBox::RefreshAll(const std::vector<InnerBox*>& boxes) {
    Summary summary;
    if (boxes.empty()) return summary;
    // The first box's services serve the whole list, so the boxes must belong to one engine.
    EmpireServices& empire = EmpireOf(*boxes.front());
    for (InnerBox* inner : boxes) {
        // Kept apart from the sums so that an eligible box found early does not stop later ones
        // from being refreshed. One paid and one eligible box give anyEgible true and allUsed
        // false.
        inner->StatusRefreshWith(empire);
        summary.anyEgible = summary.anyEgible || inner->IsEgible();
        summary.allUsed = summary.allUsed && inner->IsUsed();
    }
    return summary;
}

}  // namespace rh
