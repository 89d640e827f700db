#pragma once

#include <string>
#include <vector>

namespace rh {

class BuildingAbility;
class Resource;
class TreasuryController;

/// Shared by the abilities that count within a round: the log line of a resumed game whose
/// record for the ability is missing (the ability starts from zero), and resources by name.
namespace counter_records {

void LogMissing(const BuildingAbility& ability);
/// The names of the resources, in order (an empty name for none).
std::vector<std::string> NamesOf(const std::vector<const Resource*>& resources);
/// The treasury's resources of those names, in order; a name the treasury does not know is
/// logged for the ability and left out.
std::vector<const Resource*> ResourcesOf(const std::vector<std::string>& names, TreasuryController* treasury,
                                         const BuildingAbility& ability);

}  // namespace counter_records
}  // namespace rh
