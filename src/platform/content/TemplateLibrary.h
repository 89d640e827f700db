#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/assets/ContentFault.h"
#include "platform/content/LoadContext.h"
#include "platform/content/Template.h"

namespace rh {

class AssetCatalogue;
class ComponentRegistry;
class Engine;
class SceneObject;

/// The templates and scenes of the content, and the builder that turns their trees into
/// scene objects.
///
/// Template files read {"templates": [node, ...]}, scene files {"objects": [node, ...]}.
/// A node:
///   {"name": "Panel", "active": true, "layer": 5, "position": [x, y, z], "scale": [x, y, z],
///    "rotation": degrees about z | [x, y, z] Euler degrees,
///    "components": [{"type": "Camera", "enabled": true, ...fields}],
///    "children": [node, ...]}
/// or {"template": "Other", ...}: a copy of another template, whose name, active flag, layer
/// and transform this node may override and to which it may add components and children.
///
/// Building happens under an inactive staging object: every field is loaded and every path
/// resolved before the copy is moved under its parent, so no Awake or OnEnable sees a
/// half-built copy.
class TemplateLibrary {
public:
    TemplateLibrary(const ComponentRegistry& registry, const AssetCatalogue& assets);
    ~TemplateLibrary();
    TemplateLibrary(const TemplateLibrary&) = delete;
    TemplateLibrary& operator=(const TemplateLibrary&) = delete;

    void AddDocument(const nlohmann::json& document, const std::string& file, ContentFaults& faults);
    void AddFile(const std::filesystem::path& path, const std::string& file, ContentFaults& faults);
    void AddSceneDocument(const std::string& name, const nlohmann::json& document, const std::string& file,
                          ContentFaults& faults);
    void AddSceneFile(const std::string& name, const std::filesystem::path& path, const std::string& file,
                      ContentFaults& faults);

    const Template* Find(std::string_view name) const;
    std::vector<const Template*> All() const;
    std::vector<std::string> SceneNames() const;
    std::size_t Size() const { return templates_.size(); }

    /// A deep copy named "<template name>(Clone)" under parent, in the parent's engine. Faults
    /// go to `faults`, or to the log when it is nullptr; a copy with faults is still returned,
    /// with the broken fields left at their defaults. nullptr when the template's root itself
    /// cannot be built, or when parent is nullptr (a fault: a root copy names its engine).
    SceneObject* Instantiate(const Template& tmpl, SceneObject* parent, ContentFaults* faults = nullptr) const;
    SceneObject* Instantiate(std::string_view name, SceneObject* parent, ContentFaults* faults = nullptr) const;
    /// The same copy as a root of engine.
    SceneObject* Instantiate(const Template& tmpl, Engine& engine, ContentFaults* faults = nullptr) const;
    SceneObject* Instantiate(std::string_view name, Engine& engine, ContentFaults* faults = nullptr) const;
    /// A literal nullptr parent is refused when compiling: a root copy names its engine.
    SceneObject* Instantiate(const Template&, std::nullptr_t, ContentFaults* = nullptr) const = delete;
    SceneObject* Instantiate(std::string_view, std::nullptr_t, ContentFaults* = nullptr) const = delete;
    /// Builds a scene's objects, keeping their names, as roots of `engine` (or under parent).
    /// Paths may reach any object of the same scene.
    std::vector<SceneObject*> LoadScene(std::string_view name, Engine& engine, ContentFaults* faults = nullptr,
                                        SceneObject* parent = nullptr) const;

private:
    struct Scene {
        std::string file;
        std::shared_ptr<const nlohmann::json> objects;
    };
    struct Build;
    /// A template's tree as read once: every key checked, names and transforms decoded, each
    /// component's type and each field's loader found and its JSON path written, and the
    /// plain values (numbers, flags, enums, vectors, colours, asset and template links, of
    /// members and of properties) decoded. The copy's objects are laid out from it, so that
    /// each path to an object of the copy (a link field, an action's target) is found once, as
    /// the index of its target in the copy's build order. A copy is built from it without
    /// walking keys or formatting paths: plain values are copied as bytes (or handed to their
    /// property's setter), links go by index, and only the other fields are decoded again
    /// (paths leaving the template, and values that are not plain bytes).
    struct Plan;
    struct PlanNode;

    SceneObject* BuildNode(const nlohmann::json& node, const std::string& file, const std::string& path,
                           SceneObject& parent, Build& build) const;
    void AddComponents(const nlohmann::json& list, const std::string& file, const std::string& path,
                       SceneObject& object, Build& build) const;
    SceneObject* Copy(const Template& tmpl, Engine& engine, SceneObject* parent, ContentFaults* faults) const;
    static void ResolvePending(Build& build, const SceneObject& scope, bool scopeIncluded);
    /// The template's plan, made on first use; nullptr when reading the tree finds a fault (a
    /// copy is then built from the JSON, which reports the faults where they are).
    const Plan* PlanOf(const Template& tmpl) const;
    bool Compile(const nlohmann::json& node, const std::string& file, const std::string& path,
                 std::vector<const Template*>& embedding, PlanNode& out) const;
    SceneObject* BuildPlanned(const PlanNode& node, SceneObject& parent, Build& build, LoadContext& ctx) const;
    /// Decodes a plain member or property field, or a list member of plain elements, into the
    /// plan once, when it decodes without a fault.
    template <class Field> static void DecodeAhead(Field& field, const LoadContext& ctx);
    /// Reads an action list member into the plan once, when it reads without a fault.
    template <class Field> void PrepareAhead(Field& field, const LoadContext& ctx) const;
    static void Report(const ContentFaults& found, ContentFaults* faults);
    /// Component::OnBuilt on the object's components and on its subtree's.
    static void TellBuilt(SceneObject& object);

    const ComponentRegistry* registry_;
    const AssetCatalogue* assets_;
    std::map<std::string, std::unique_ptr<Template>, std::less<>> templates_;
    std::map<std::string, Scene, std::less<>> scenes_;
    /// By template, filled as copies are asked for (any thread); emptied when templates are
    /// added, since a plan may have found a name missing that a later document gives.
    mutable std::mutex plansMutex_;
    mutable std::map<const Template*, std::unique_ptr<Plan>> plans_;
};

/// A copy of a template under parent, through the library that loaded it.
SceneObject* Instantiate(const Template& tmpl, SceneObject* parent);

}  // namespace rh
