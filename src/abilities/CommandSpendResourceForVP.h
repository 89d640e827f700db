#pragma once

#include <string>

#include "commands/CommandKind.h"

namespace rh {

struct ResourceContainer;

/// A building's spending (elementId: the building): resourceQuantity units of the resource,
/// jokers covering a shortfall, for vpToGain victory points; the building counts as used for
/// the round. Valid while the building exists and the units can be paid. Undo puts the
/// treasury snapshot back (points included) and the building's use.
struct CommandSpendResourceForVP : CommandKind<CommandSpendResourceForVP> {
    static constexpr const char* kTypeName = "CommandSpendResourceForVP";

    std::string resourceName;
    std::int32_t resourceQuantity = 0;
    std::int32_t vpToGain = 0;

    CommandSpendResourceForVP() = default;
    CommandSpendResourceForVP(std::int32_t buildingId, const ResourceContainer& containerToSpend, std::int32_t vp);

    bool Validate() const override;
    void Execute() override;
    void Undo() override;
    bool FitsTarget(const RegisteredElement* target) const override;

    template <class V>
    void Fields(V& v) {
        Command::Fields(v);
        v("resourceName", resourceName);
        v("resourceQuantity", resourceQuantity);
        v("vpToGain", vpToGain);
    }
};

}  // namespace rh
