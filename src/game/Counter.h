#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/math/Vec3.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

namespace rh {

class Image;
class Label;
class MyTweenTransform;
class Template;
class TreasuryController;

/// A HUD counter: an icon and a number that steps up in time with the flying effects.
///
/// While effects fly to or from the counter (`RefreshFreezeCounter` > 0), refreshes do not
/// show their value at once: at most one value waits per effect in flight, and each arriving
/// effect shows the oldest waiting value. Refreshes come from event bindings in content.
class Counter : public Component {
public:
    Image* Icon = nullptr;
    rh::Label* Label = nullptr;
    /// The number's drop shadow: a second label that shows the same number; optional.
    rh::Label* LabelShadow = nullptr;
    /// When set, this object is shown only while the count is above zero (a counter of
    /// something the player rarely holds, such as the joker); effects still fly to the counter.
    SceneObject* ShownWhenHeld = nullptr;
    /// Played on the icon's object when the value changes; nothing when unset.
    const MyTweenTransform* FlashTween = nullptr;
    const Template* HarvestingVfxTemplate = nullptr;
    const Template* SpendingVfxTemplate = nullptr;
    /// Clip played when an effect of this counter starts (through the audio system, if any).
    std::string SoundClip;
    /// Clip played when an arriving effect shows a waiting value.
    std::string CounterGainClip = "counter_gain";

    std::int32_t Count() const { return count_; }
    /// Sets the value shown, writes it in decimal into the label and its shadow, and shows or
    /// hides ShownWhenHeld.
    void SetCount(std::int32_t value);

    void Refresh() { RefreshOrWait(true); }
    void RefreshSilent() { RefreshOrWait(false); }
    void Flash();
    /// An effect from a world position to this counter, after `delay` seconds (0: at once).
    void HarvestVfx(Vec3 startingWorldPosition, float delay);
    /// An effect from this counter (or from `spawnPosition`) to a world position.
    void SpendVfx(Vec3 endingWorldPosition, std::optional<Vec3> spawnPosition, float delay);

    std::int32_t RefreshFreezeCounter() const { return refreshFreezeCounter_; }
    const std::vector<std::int32_t>& ValuesWaitingForDisplay() const { return valuesWaitingForDisplay_; }

protected:
    // Slot order is part of the design: content, then value, then sound.
    /// Flashes when isFlash and the kind's condition holds, then sets Count.
    virtual void UpdateContent(std::int32_t newValue, bool isFlash) = 0;
    virtual std::int32_t DetermineValue() = 0;
    virtual void SoundPlay();

    /// The treasury of the active empire, through the HUD's host; nullptr while none.
    TreasuryController* Treasury() const;
    void PlayClip(const std::string& clip) const;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void RefreshOrWait(bool isFlash);
    void StartVfx(const Template* vfxTemplate, Vec3 worldPosition, std::optional<Vec3> spawnPosition,
                  float delay);
    void SpawnVfx(const Template* vfxTemplate, Vec3 worldPosition, std::optional<Vec3> spawnPosition);
    void OnGatherVfxEnd(std::uint64_t generation);

    std::int32_t count_ = 0;
    std::int32_t refreshFreezeCounter_ = 0;
    /// Oldest first; never longer than refreshFreezeCounter_.
    std::vector<std::int32_t> valuesWaitingForDisplay_;
    /// Bumped on every enable: effects started before belong to an older generation and their
    /// arrival is ignored, so a counter shown again starts clean.
    std::uint64_t generation_ = 0;
    std::vector<std::uint64_t> pendingSpawns_;
    std::vector<ObjectRef> effectsInFlight_;
    std::vector<ObjectRef> staleEffects_;
};

}  // namespace rh
