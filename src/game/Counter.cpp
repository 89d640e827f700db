/*
 * Keeps a HUD number in step with effects that fly to or from it. Launching an effect raises a
 * freeze count, and while that is above zero a refresh queues its value instead of showing it;
 * each arrival lowers the count and shows the oldest queued value. Values come from DetermineValue
 * and are shown through UpdateContent, both supplied by the derived counters. Enabling the counter
 * starts a new generation with an empty queue, so late arrivals of earlier effects change nothing.
 */
#include "game/Counter.h"

#include <algorithm>
#include <string>

#include "game/HudController.h"
#include "game/HudHost.h"
#include "game/HudVfx.h"
#include "game/UiPlacement.h"
#include "platform/audio/AudioSystem.h"
#include "platform/content/TemplateLibrary.h"
#include "platform/scene/Engine.h"
#include "platform/time/Timers.h"
#include "platform/tween/TweenRunner.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "shell/MyTweenTransform.h"

namespace rh {

void Counter::SetCount(std::int32_t value) {
    count_ = value;
    const std::string text = std::to_string(value);
    if (Label) Label->SetText(text);
    if (LabelShadow) LabelShadow->SetText(text);
    if (ShownWhenHeld) ShownWhenHeld->SetActive(value > 0);
}

// The value is read now, not at arrival, so each queued entry keeps the state as it was at its own
// refresh.
void Counter::RefreshOrWait(bool isFlash) {
    const std::int32_t value = DetermineValue();
    if (refreshFreezeCounter_ <= 0) {
        UpdateContent(value, isFlash);
        return;
    }
    // The queue never outgrows the effects in flight, or some values would have no arrival to show
    // them. When it is full the newest value replaces the last entry: with two effects in flight,
    // refreshes to 5, 6 and 7 leave 5 and 7, so the final arrival still ends on the latest value.
    if (static_cast<std::int32_t>(valuesWaitingForDisplay_.size()) < refreshFreezeCounter_)
        valuesWaitingForDisplay_.push_back(value);
    else
        valuesWaitingForDisplay_.back() = value;
}

void Counter::Flash() {
    if (!FlashTween || !Icon) return;
    SceneObject& icon = Icon->Object();
    // A flash cut off by the next one must not leave its scale behind.
    if (auto* runner = TweenRunner::Of(GetEngine())) runner->KillOwner(icon);
    icon.localScale = Vec3::One();
    FlashTween->Play(icon);
}

void Counter::HarvestVfx(Vec3 startingWorldPosition, float delay) {
    StartVfx(HarvestingVfxTemplate, startingWorldPosition, std::nullopt, delay);
}

void Counter::SpendVfx(Vec3 endingWorldPosition, std::optional<Vec3> spawnPosition, float delay) {
    StartVfx(SpendingVfxTemplate, endingWorldPosition, spawnPosition, delay);
}

void Counter::StartVfx(const Template* vfxTemplate, Vec3 worldPosition, std::optional<Vec3> spawnPosition,
                       float delay) {
    // A hidden counter starts nothing: showing it again drops whatever was in flight anyway.
    if (!IsActiveAndEnabled()) return;
    // The freeze begins at the request, not at the spawn, so a refresh made during the delay
    // already waits for the effect.
    ++refreshFreezeCounter_;
    Timers* timers = GetEngine().GetSystem<Timers>();
    if (delay <= 0.0f || !timers) {
        SpawnVfx(vfxTemplate, worldPosition, spawnPosition);
        return;
    }
    const Timers::Id id = timers->Delay(
        delay,
        [this, vfxTemplate, worldPosition, spawnPosition] {
            SpawnVfx(vfxTemplate, worldPosition, spawnPosition);
        },
        Object().Ref());
    // Ids of timers that are no longer pending are dropped here, so the list holds only spawns
    // that OnDisable may still have to cancel.
    std::erase_if(pendingSpawns_, [timers](Timers::Id pending) { return !timers->IsPending(pending); });
    pendingSpawns_.push_back(id);
}

void Counter::SpawnVfx(const Template* vfxTemplate, Vec3 worldPosition, std::optional<Vec3> spawnPosition) {
    // Remembered at launch and compared on arrival, which tells whether the counter was enabled
    // again in between.
    const std::uint64_t generation = generation_;
    SceneObject* copy = vfxTemplate ? Instantiate(*vfxTemplate, &Object()) : nullptr;
    HudVfx* vfx = copy ? copy->GetComponent<HudVfx>() : nullptr;
    if (!vfx) {
        // Nothing can arrive: release the freeze now so the counter does not stay stuck.
        if (copy) GetEngine().Destroy(*copy);
        OnGatherVfxEnd(generation);
        return;
    }
    copy->localRotation = Quat{};
    if (auto* rect = copy->GetComponent<RectTransform>()) {
        // Without a spawn position the effect starts at the counter's own pivot.
        if (spawnPosition) {
            if (const auto point = UiPlacement::WorldToCanvas(*spawnPosition, *copy))
                rect->anchoredPosition = UiPlacement::AnchoredPositionFor(*rect, *point);
        } else if (const auto* own = GetComponent<RectTransform>()) {
            rect->anchoredPosition = UiPlacement::AnchoredPositionFor(*rect, UiPlacement::PivotPoint(*own));
        }
    }
    effectsInFlight_.erase(std::remove_if(effectsInFlight_.begin(), effectsInFlight_.end(),
                                          [](const ObjectRef& r) { return !r; }),
                           effectsInFlight_.end());
    effectsInFlight_.push_back(copy->Ref());
    // The effect's callback may run after the counter is gone, so this weak link is tested before
    // the captured pointer is used.
    ObjectRef self = Object().Ref();
    vfx->Play(worldPosition, Icon ? Icon->sprite : std::string(), [this, self, generation] {
        if (self) OnGatherVfxEnd(generation);
    });
    SoundPlay();
}

void Counter::OnGatherVfxEnd(std::uint64_t generation) {
    if (generation != generation_) return;
    // Lowered even when no value waits, since an effect may fly without any refresh.
    --refreshFreezeCounter_;
    if (valuesWaitingForDisplay_.empty()) return;
    const std::int32_t value = valuesWaitingForDisplay_.front();
    valuesWaitingForDisplay_.erase(valuesWaitingForDisplay_.begin());
    // A queued value is shown with the flash on, even if it came from RefreshSilent.
    UpdateContent(value, true);
    PlayClip(CounterGainClip);
}

void Counter::SoundPlay() { PlayClip(SoundClip); }

void Counter::PlayClip(const std::string& clip) const {
    if (clip.empty()) return;
    if (auto* audio = AudioSystem::Of(GetEngine())) audio->Backend().PlayEffect(clip);
}

TreasuryController* Counter::Treasury() const {
    HudController* hud = HudController::Find(*this);
    HudHost* host = hud ? hud->Host() : nullptr;
    return host ? host->ActiveTreasury() : nullptr;
}

void Counter::OnEnable() {
    ++generation_;
    valuesWaitingForDisplay_.clear();
    refreshFreezeCounter_ = 0;
    for (ObjectRef& effect : effectsInFlight_)
        if (SceneObject* object = effect.Get()) {
            object->SetActive(false);
            staleEffects_.push_back(effect);
        }
    effectsInFlight_.clear();
    if (Icon) {
        if (auto* runner = TweenRunner::Of(GetEngine())) runner->KillOwner(Icon->Object());
        Icon->Object().localScale = Vec3::One();
    }
}

// Cancelled spawns never reach OnGatherVfxEnd, so their share of the freeze count remains until
// OnEnable sets it to zero.
void Counter::OnDisable() {
    if (auto* timers = GetEngine().GetSystem<Timers>())
        for (Timers::Id id : pendingSpawns_) timers->Cancel(id);
    pendingSpawns_.clear();
}

void Counter::Update() {
    // Effects left from before the counter was hidden were hidden when it was shown again;
    // they are destroyed here, outside the enable walk of the hierarchy.
    if (staleEffects_.empty()) return;
    std::vector<ObjectRef> stale;
    stale.swap(staleEffects_);
    for (ObjectRef& effect : stale)
        if (SceneObject* object = effect.Get()) GetEngine().Destroy(*object);
}

}  // namespace rh
