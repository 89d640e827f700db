#include "tokens/CommandTokenExport.h"

#include <map>

#include "commands/EmpireServices.h"
#include "treasury/ResourceContainer.h"
#include "tokens/TokenController.h"
#include "treasury/Resource.h"

namespace rh {

bool CommandTokenExport::Validate() const {
    if (resourceNames.empty()) return false;
    // Counted per resource: a name listed twice needs two units of its own stock, never a
    // joker for the second.
    std::map<std::string, std::int32_t> units;
    for (const std::string& name : resourceNames) ++units[name];
    for (const auto& [name, count] : units) {
        const Resource* resource = Empire().ResourceFind(name);
        // A placeholder (a blank face) passes every stock test; it is not a good to export.
        if (!resource || !resource->IsRealResource ||
            !Empire().ResourceTest({resource, count}, DiscountType::None, false)) return false;
    }
    return true;
}

void CommandTokenExport::Execute() {
    TreasurySnapshot();
    for (const std::string& name : resourceNames)
        Empire().ResourceSink({Empire().ResourceFind(name), 1}, DiscountType::None, true);
    if (!resourceNames.empty())
        Empire().VPGain(static_cast<std::int32_t>(resourceNames.size()) * vPForResource, true);
    if (auto* token = ElementAs<TokenController>()) token->UsageIncrease();
}

void CommandTokenExport::Undo() {
    TreasuryRestore();
    if (auto* token = ElementAs<TokenController>()) token->UsageDecrease();
}

bool CommandTokenExport::FitsTarget(const RegisteredElement* target) const {
    return dynamic_cast<const TokenController*>(target) != nullptr;
}

}  // namespace rh
