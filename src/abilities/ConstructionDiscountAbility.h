#pragma once

#include <cstdint>
#include <optional>

#include "abilities/BuildingAbility.h"
#include "treasury/ResourceContainer.h"

namespace rh {

/// Each round starts with DiscountContainer.Quantity x (level + 1) units of construction
/// discount on DiscountContainer's resource (NewTurn, wired to an event raised after the
/// treasury's round reset). Its event is the treasury's discounted event: a discount of that
/// resource is remembered until the construction's inner box is used (BoxUsed), which shows
/// the discounted units flying from the building to the box. Saves nothing: the discount
/// itself is the treasury's.
class ConstructionDiscountAbility : public BuildingAbility {
public:
    ResourceContainer DiscountContainer;
    /// Raised, with no sender, each time the discount is added; optional.
    GameEvent* OnDiscountAddedEvent = nullptr;

    std::int32_t AllowedActivationLimit() const { return GetRewardQuantity(); }
    const char* AbilityTypeName() const override { return "ConstructionDiscountAbility"; }

    void NewTurn();
    void BoxUsed(SceneObject* sender);

    std::optional<std::int32_t> LastDiscountProvided() const { return lastDiscountProvided_; }

protected:
    bool PerformAction(SceneObject* sender) override;

private:
    std::optional<std::int32_t> lastDiscountProvided_;
};

}  // namespace rh
