#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "sheet/SheetVfx.h"

namespace rh {

class Canvas;
class Counter;
class CounterResource;
class Engine;
class HudHost;
class Resource;
class Template;

/// The gameplay HUD: its counters, its buttons' actions (passed to the host) and the flying
/// effects the sheet elements and abilities ask for (it provides itself as the engine's
/// SheetVfx while it lives).
class HudController : public Component, public SheetVfx {
public:
    rh::Canvas* Canvas = nullptr;
    Counter* VPCounter = nullptr;
    Counter* PeonsCounter = nullptr;
    std::vector<CounterResource*> ResourceCounters;
    const Template* VfXBuildingAbilityTemplate = nullptr;
    /// Ranges (min, max) in seconds.
    Vec2 vfxCollectFromBuildingDelayMinMax{0.1f, 0.3f};
    Vec2 vfxCollectDelayDeltaMinMax{0.08f, 0.15f};

    /// The one HUD of the engine's scene, found on first use and cached while it lives.
    static HudController* Instance(Engine& engine);
    /// The HUD above a component, else the scene's one.
    static HudController* Find(const Component& from);

    /// The running game; nullptr while none (buttons do nothing, counters show 0).
    void SetHost(HudHost* host) { host_ = host; }
    HudHost* Host() const { return host_; }

    void Activate();
    void Deactivate();
    void Undo();
    void Next();
    void Exit();
    void TokenPopupShow();

    CounterResource* GetResourceCounter(const Resource* resource) const;
    float VfxDelayCollectFromBuilding() const;
    float VfxDelayCollectDelta() const override;

    void VfxHarvest(const Resource* resource, Vec3 startingWorldPosition, float delay) override;
    void VfxSpend(const Resource* resource, Vec3 endingWorldPosition, std::optional<Vec3> startingWorldPosition,
                  float delay) override;
    void VfxVpCollect(Vec3 startingWorldPosition, float delay);
    void VfxPeonCollect(Vec3 startingWorldPosition, float delay);
    /// `count` point effects, each next one later by a random value in the delta range.
    void VfxVpCollectMultiple(Vec3 startingWorldPosition, std::int32_t count, float delay) override;
    void VfxBuildingAbilityTxt(Vec3 startingWorldPosition, const std::string& infoText);

    /// Refreshes the buttons' interactable state and the round caption (bound to stage
    /// changes and commands).
    void StatusRefresh();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    HudHost* host_ = nullptr;
};

}  // namespace rh
