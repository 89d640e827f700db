/*
 * Keeps one count per ability type name plus a running total, in a log that the engine's services
 * own and share.
 */
#include "abilities/AbilityActLog.h"

#include "platform/scene/Engine.h"

namespace rh {

void AbilityActLog::Acted(std::string_view abilityType) {
    auto found = counts_.find(abilityType);
    if (found == counts_.end()) found = counts_.emplace(std::string(abilityType), 0).first;
    ++found->second;
    ++total_;
}

AbilityActLog& AbilityActLog::Of(Engine& engine) { return engine.Services().Owned<AbilityActLog>(); }

}  // namespace rh
