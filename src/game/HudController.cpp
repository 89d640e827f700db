#include "game/HudController.h"

#include "platform/scene/SceneService.h"

#include "game/ButtonTurnEnd.h"
#include "game/ButtonUndo.h"
#include "game/ButtonToken.h"
#include "game/Counter.h"
#include "game/CounterResource.h"
#include "game/HudHost.h"
#include "game/HudRoundLabel.h"
#include "game/HudVfxBuildingAbilityGain.h"
#include "platform/content/TemplateLibrary.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "shell/Vector2Extensions.h"

namespace rh {

HudController* HudController::Instance(Engine& engine) { return SceneService<HudController>(engine); }

// A HUD among the component's parents wins over the scene-wide one, so a component under a given
// HUD talks to that HUD.
HudController* HudController::Find(const Component& from) {
    if (auto* hud = from.GetComponentInParent<HudController>()) return hud;
    return Instance(from.GetEngine());
}

void HudController::Awake() {
    ServiceRegistry& services = GetEngine().Services();
    // The first provider keeps the service: a HUD that wakes while another SheetVfx is registered
    // does not replace it.
    if (!services.Find<SheetVfx>()) services.Provide<SheetVfx>(this, Object().Ref());
}

void HudController::OnDestroy() { GetEngine().Services().Withdraw<SheetVfx>(this); }

void HudController::Activate() { Object().SetActive(true); }
void HudController::Deactivate() { Object().SetActive(false); }

void HudController::Undo() {
    // The host is asked again at the click, so a button whose state has not been refreshed yet
    // cannot undo with nothing to undo.
    if (host_ && host_->IsUndoPossible()) host_->CommandUndo();
}
void HudController::Next() {
    if (host_ && host_->GameTurnEndIsActive()) host_->RoundNext();
}
void HudController::Exit() {
    if (host_) host_->GameExit();
}
void HudController::TokenPopupShow() {
    if (host_) host_->TokenPopupShow();
}

// Matches by address, not by name or value, and the first match wins. nullptr for a resource
// without a counter is a normal result; the effect methods then play nothing.
CounterResource* HudController::GetResourceCounter(const Resource* resource) const {
    for (CounterResource* counter : ResourceCounters)
        if (counter && counter->Resource == resource) return counter;
    return nullptr;
}

// Draws a new value from the engine's random generator on each call, so two calls usually differ
// and both advance the generator.
float HudController::VfxDelayCollectFromBuilding() const {
    return Vector2Extensions::MinMaxRng(vfxCollectFromBuildingDelayMinMax, GetEngine().Rng());
}
float HudController::VfxDelayCollectDelta() const {
    return Vector2Extensions::MinMaxRng(vfxCollectDelayDeltaMinMax, GetEngine().Rng());
}

void HudController::VfxHarvest(const Resource* resource, Vec3 startingWorldPosition, float delay) {
    if (CounterResource* counter = GetResourceCounter(resource)) counter->HarvestVfx(startingWorldPosition, delay);
}

void HudController::VfxSpend(const Resource* resource, Vec3 endingWorldPosition,
                             std::optional<Vec3> startingWorldPosition, float delay) {
    if (CounterResource* counter = GetResourceCounter(resource))
        counter->SpendVfx(endingWorldPosition, startingWorldPosition, delay);
}

void HudController::VfxVpCollect(Vec3 startingWorldPosition, float delay) {
    if (VPCounter) VPCounter->HarvestVfx(startingWorldPosition, delay);
}
void HudController::VfxPeonCollect(Vec3 startingWorldPosition, float delay) {
    if (PeonsCounter) PeonsCounter->HarvestVfx(startingWorldPosition, delay);
}

void HudController::VfxVpCollectMultiple(Vec3 startingWorldPosition, std::int32_t count, float delay) {
    for (std::int32_t i = 0; i < count; ++i) {
        VfxVpCollect(startingWorldPosition, delay);
        // The delay adds up: starting at 0.2 with draws of 0.1 and 0.12, three effects start at
        // 0.2, 0.3 and 0.42. A draw also follows the last effect, and a count of 0 or less plays
        // none.
        delay += VfxDelayCollectDelta();
    }
}

void HudController::VfxBuildingAbilityTxt(Vec3 startingWorldPosition, const std::string& infoText) {
    if (!VfXBuildingAbilityTemplate) return;
    // Without a canvas the copy goes under the HUD's own object.
    SceneObject* parent = Canvas ? &Canvas->Object() : &Object();
    SceneObject* copy = Instantiate(*VfXBuildingAbilityTemplate, parent);
    if (!copy) return;
    // A copy lacking the effect component has nothing to play it, so it is destroyed at once
    // instead of staying in the scene.
    if (auto* vfx = copy->GetComponent<HudVfxBuildingAbilityGain>())
        vfx->Play(startingWorldPosition, infoText);
    else
        GetEngine().Destroy(*copy);
}

namespace {
/// The HUD's parts that follow the game's state, each list as GetComponentsInChildren finds
/// it (depth first, an object before its children, inactive objects skipped), gathered in one
/// walk of the HUD instead of one per kind.
struct HudStateParts {
    std::vector<ButtonTurnEnd*> turnEnd;
    std::vector<ButtonUndo*> undo;
    std::vector<ButtonToken*> token;
    std::vector<HudRoundLabel*> round;
};

template <class T> void CollectIf(Component* component, std::vector<T*>& out) {
    if (T* part = detail::ComponentCast<T>(component)) out.push_back(part);
}

void CollectHudStateParts(const SceneObject& object, HudStateParts& out) {
    if (!object.ActiveInHierarchy()) return;
    // One pass over the object's components fills every list in component order, as one
    // GetComponents per kind would (destroyed components skipped likewise), without the four
    // temporary lists per object.
    for (const auto& owned : object.Components()) {
        Component* component = owned.get();
        if (component->IsDestroyed()) continue;
        CollectIf(component, out.turnEnd);
        CollectIf(component, out.undo);
        CollectIf(component, out.token);
        CollectIf(component, out.round);
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) CollectHudStateParts(*object.Child(i), out);
}
}  // namespace

void HudController::StatusRefresh() {
    // The end-turn and undo refreshes only set their buttons' interactable flags, so the
    // tree stays the one the later lists were gathered from. A token button may show or hide
    // its exclamation mark, which runs hooks that may change the tree: the round captions are
    // then looked for again, as they always were, after the token buttons.
    HudStateParts parts;
    CollectHudStateParts(Object(), parts);
    for (auto* button : parts.turnEnd) button->StatusRefresh();
    for (auto* button : parts.undo) button->StatusRefresh();
    bool treeChanged = false;
    for (auto* button : parts.token) {
        const SceneObject* mark = button->ExclamationMark;
        const bool shown = mark && mark->ActiveSelf();
        button->StatusRefresh();
        if (mark && mark->ActiveSelf() != shown) treeChanged = true;
    }
    if (treeChanged) parts.round = Object().GetComponentsInChildren<HudRoundLabel>();
    for (auto* round : parts.round) round->Refresh();
}

}  // namespace rh
