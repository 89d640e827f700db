#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

namespace rh {

class ComponentRegistry;
struct LoadContext;
struct ResourceContainer;

/// The building abilities and their popup contents.
void RegisterAbilitiesTypes(ComponentRegistry& registry);

/// A resource container in content: {"Resource": "<resource asset>", "Quantity": n}.
void DecodeField(const nlohmann::json& j, ResourceContainer& out, const LoadContext& ctx, const std::string& path);

}  // namespace rh
