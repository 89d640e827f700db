#pragma once

#include <cstdint>
#include <string>

namespace rh {

class BuildingController;
class EmpireServices;
class RegisteredElement;
class Resource;

/// What the trading commands share: resources are held by name and found again when the
/// command runs (a command read back from a save has no pointers), the element is a building.
namespace trading_commands {

const Resource* Find(const EmpireServices& empire, const std::string& name);
/// The treasury holds quantity units of the named resource in its own stock (no joker): what a
/// trade may take. False for an unknown name or a quantity below 1.
bool Holds(const EmpireServices& empire, const std::string& name, std::int32_t quantity);
void Sink(const EmpireServices& empire, const std::string& name, std::int32_t quantity);
void Gain(const EmpireServices& empire, const std::string& name, std::int32_t quantity);
bool IsBuilding(const RegisteredElement* target);

}  // namespace trading_commands

}  // namespace rh
