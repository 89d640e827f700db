#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/assets/ContentFault.h"

namespace rh {

class Asset;
class AssetCatalogue;
class ActionList;
class ComponentRegistry;
class SceneObject;
class Template;
class TemplateLibrary;

/// A link written as a relative path inside a template ("Panel/Icon", "..", "."). It is kept
/// until the whole copy is built, then resolved from `anchor` (the object whose component
/// holds the field); `bind` receives the target (and this reference) only if the target lies
/// inside the copy, and returns why the target does not fit the field ("" when it does),
/// reported at `file` and `jsonPath`. Binders read the texts from the reference instead of
/// keeping copies, so most fit in a std::function's own storage.
struct PendingReference {
    using Bind = std::function<std::string(SceneObject& target, const PendingReference& ref)>;
    std::string file;
    std::string jsonPath;
    std::string targetPath;
    SceneObject* anchor = nullptr;
    Bind bind;
};

/// What a field loader needs while it reads one value: where the value came from (for
/// faults), the catalogue and template library for names, and, inside a template, the list
/// of references to resolve once the copy is complete.
struct LoadContext {
    std::string file;
    ContentFaults* faults = nullptr;
    const ComponentRegistry* registry = nullptr;
    const AssetCatalogue* assets = nullptr;
    const TemplateLibrary* templates = nullptr;
    /// The object being built (templates and scenes); nullptr while assets load.
    SceneObject* anchor = nullptr;
    /// Where template-relative references go; nullptr where none is allowed (assets).
    std::vector<PendingReference>* pending = nullptr;

    void Fault(const std::string& path, std::string reason) const;
    /// Queues a template-relative reference, or reports that none is allowed here.
    void Defer(const std::string& path, std::string targetPath, PendingReference::Bind bind) const;

    Asset* FindAsset(std::string_view name) const;
    std::string AssetTypeName(const Asset& asset) const;
    const Template* FindTemplate(std::string_view name) const;
    /// Reads an action list (an array of {target, action, arg}) into `list`.
    void BindActions(const nlohmann::json& value, ActionList& list, const std::string& path) const;
};

/// JSON pointer helpers: "/templates/2" + "components" -> "/templates/2/components".
std::string JsonChild(const std::string& path, std::string_view key);
std::string JsonChild(const std::string& path, std::size_t index);
/// A short description of a JSON value's kind for faults ("a string", "an array").
std::string JsonKind(const nlohmann::json& value);

}  // namespace rh
