#pragma once

#include <cstdint>

namespace rh {

class EmpireServices;
class Resource;

/// The tests the rewards on dice results make of the round's resource dice, by the resource
/// each die shows.
namespace reward_dice {

/// No two resource dice show the same resource (true with no dice).
bool AllDifferent(const EmpireServices& empire);
/// Every resource die shows the resource of the first one (true with no dice).
bool AllSame(const EmpireServices& empire);
/// At least two resource dice show the same resource.
bool TwoAlike(const EmpireServices& empire);
/// The number of resource dice that show resource.
std::int32_t CountShowing(const EmpireServices& empire, const Resource* resource);

}  // namespace reward_dice

}  // namespace rh
