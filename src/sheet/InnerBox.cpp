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

std::vector<ResourceDisplay*> InnerBox::Displays() const {
    std::vector<ResourceDisplay*> out;
    for (std::size_t i = 0; i < Object().ChildCount(); ++i)
        if (auto* d = Object().Child(i)->GetComponent<ResourceDisplay>()) out.push_back(d);
    return out;
}

std::vector<ResourceContainer> InnerBox::GrabResources() const {
    std::vector<ResourceContainer> cost;
    for (const ResourceDisplay* d : Displays()) cost.push_back(d->Container);
    return cost;
}

bool InnerBox::IsConstructionPart() const { return dynamic_cast<ConstructionBox*>(ParentBox) != nullptr; }

void InnerBox::StatusRefresh() {
    if (EmpireOf(*this).Active() == nullptr) {
        isEgible_ = !IsUsed();
    } else {
        const bool construction = IsConstructionPart();
        const PeonAction action = construction ? PeonAction::Construct : PeonAction::VillageSheet;
        const DiscountType discount = construction ? DiscountType::Construction : DiscountType::None;
        isEgible_ = ParentBox && ParentBox->IsAvailable() && EmpireOf(*this).PeonsTest(Peons, action) &&
                    EmpireOf(*this).ResourcesTest(GrabResources(), discount, true) && !IsUsed() &&
                    !isLockedInTutorial();
    }
    for (ResourceDisplay* d : Displays()) {
        d->SetIsEgible(isEgible_);
        d->SetIsUsed(UsageCounter() > 0);
        d->AppearanceRefresh();
    }
    if (Background) Background->SetActive(!IsUsed());
    if (UsedMark) UsedMark->SetActive(IsUsed());
    if (TapButton) TapButton->interactable = isEgible_ && !IsUsed();
}

void InnerBox::ConstructionSpend() {
    const TreasuryController* treasury = EmpireOf(*this).Treasury();
    if (!treasury) return;
    const ResourceContainer& spent = treasury->LastSpent;
    if (spent.Quantity <= 0) return;
    if (SheetVfx* vfx = SheetVfx::Of(GetEngine()))
        vfx->VfxSpend(spent.resource, Object().WorldPosition(), std::nullopt, 0.0f);
}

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
    for (const ResourceDisplay* d : Displays()) data.ResourceDisplaysData.push_back(d->GenerateSaveData());
    return data;
}

void InnerBox::RestoreInner(const InnerBoxSaveData& data) {
    Restore(data);
    const std::vector<ResourceDisplay*> displays = Displays();
    for (std::size_t k = 0; k < displays.size() && k < data.ResourceDisplaysData.size(); ++k)
        displays[k]->Restore(data.ResourceDisplaysData[k]);
}

InnerBox::Summary InnerBox::RefreshAll(const std::vector<InnerBox*>& boxes) {
    Summary summary;
    for (InnerBox* inner : boxes) {
        inner->StatusRefresh();
        summary.anyEgible = summary.anyEgible || inner->IsEgible();
        summary.allUsed = summary.allUsed && inner->IsUsed();
    }
    return summary;
}

}  // namespace rh
