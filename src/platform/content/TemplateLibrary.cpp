#include "platform/content/TemplateLibrary.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <optional>
#include <set>
#include <nlohmann/json.hpp>

#include "platform/content/ComponentRegistry.h"
#include "platform/content/ContentFiles.h"
#include "platform/content/FieldCodec.h"
#include "platform/log/Log.h"
#include "platform/scene/Engine.h"

namespace rh {

// Plain field kinds hold values copied as bytes (FieldKind::plainSize).
static_assert(std::is_trivially_copyable_v<Vec2> && std::is_trivially_copyable_v<Vec3> &&
              std::is_trivially_copyable_v<Color>);

struct TemplateLibrary::Build {
    Engine* engine = nullptr;
    ContentFaults faults;
    std::vector<PendingReference> pending;
    /// Templates being built, outermost first: a template that embeds itself is a fault.
    std::vector<const Template*> embedding;
};

struct TemplateLibrary::PlanNode {
    struct Field {
        /// The component's "enabled" (no loader) or a field through its loader.
        const FieldLoader<Component>* loader = nullptr;
        bool enabled = true;
        const nlohmann::json* value = nullptr;
        std::string path;
        /// A plain member field decoded when the plan was made: its bytes, copied into the
        /// member of every copy instead of decoding the JSON again (0: decoded per copy).
        std::size_t plainSize = 0;
        alignas(std::max_align_t) unsigned char plain[16] = {};
        /// An action list member read without a fault when the plan was made: each copy
        /// binds these entries to its own objects instead of reading the JSON again.
        std::optional<ComponentRegistry::PreparedActions> actions;
    };
    struct Part {
        const TypeInfo<Component>* info = nullptr;
        std::vector<Field> fields;  // in the order the JSON lists them
    };

    /// The file whose JSON holds this node's components (their faults and links name it).
    std::string file;
    /// A node copying another template: that template's tree, built first.
    std::unique_ptr<PlanNode> embedded;
    /// The object's name; for an embedded template, the name that replaces its own (if any).
    std::string name;
    std::optional<bool> active;
    std::optional<int> layer;
    std::optional<Vec3> position;
    std::optional<Vec3> scale;
    std::optional<Quat> rotation;
    std::vector<Part> parts;
    std::vector<PlanNode> children;
};

struct TemplateLibrary::Plan {
    PlanNode root;
    /// How many references the last copy deferred, so that the next one reserves room for
    /// them at once (copies may be made on any thread).
    mutable std::atomic<std::size_t> pendingHint{0};
};

namespace {

void Fault(ContentFaults& faults, const std::string& file, const std::string& path, std::string reason) {
    faults.push_back({file, path, std::move(reason)});
}

bool CheckTopLevel(const nlohmann::json& document, const char* key, const std::string& file, ContentFaults& faults) {
    if (!document.is_object()) {
        Fault(faults, file, "", std::string("expected an object {\"") + key + "\": [...]}");
        return false;
    }
    for (auto it = document.begin(); it != document.end(); ++it)
        if (it.key() != key) Fault(faults, file, JsonChild("", it.key()), "unknown key '" + it.key() + "'");
    const auto list = document.find(key);
    if (list == document.end() || !list->is_array()) {
        Fault(faults, file, JsonChild("", key), "expected an array");
        return false;
    }
    return true;
}

}  // namespace

void TemplateLibrary::AddFile(const std::filesystem::path& path, const std::string& file, ContentFaults& faults) {
    if (auto document = ReadContentJson(path, file, faults)) AddDocument(*document, file, faults);
}

TemplateLibrary::TemplateLibrary(const ComponentRegistry& registry, const AssetCatalogue& assets)
    : registry_(&registry), assets_(&assets) {}

TemplateLibrary::~TemplateLibrary() = default;

void TemplateLibrary::AddDocument(const nlohmann::json& document, const std::string& file, ContentFaults& faults) {
    {
        const std::lock_guard lock(plansMutex_);
        plans_.clear();
    }
    if (!CheckTopLevel(document, "templates", file, faults)) return;
    const auto& list = document.at("templates");
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string path = JsonChild("/templates", i);
        const auto& node = list[i];
        const auto name = node.is_object() ? node.find("name") : node.end();
        if (!node.is_object() || name == node.end() || !name->is_string() ||
            name->get_ref<const std::string&>().empty()) {
            Fault(faults, file, JsonChild(path, "name"), "a template needs a non-empty \"name\"");
            continue;
        }
        const std::string templateName = name->get<std::string>();
        if (auto existing = templates_.find(templateName); existing != templates_.end()) {
            Fault(faults, file, JsonChild(path, "name"),
                  "duplicate template name '" + templateName + "' (first in " + existing->second->File() + ")");
            continue;
        }
        templates_.emplace(templateName, std::make_unique<Template>(templateName, file, path, node, *this));
    }
}

void TemplateLibrary::AddSceneFile(const std::string& name, const std::filesystem::path& path,
                                   const std::string& file, ContentFaults& faults) {
    if (auto document = ReadContentJson(path, file, faults)) AddSceneDocument(name, *document, file, faults);
}

void TemplateLibrary::AddSceneDocument(const std::string& name, const nlohmann::json& document,
                                       const std::string& file, ContentFaults& faults) {
    if (!CheckTopLevel(document, "objects", file, faults)) return;
    if (scenes_.contains(name)) {
        Fault(faults, file, "", "duplicate scene name '" + name + "'");
        return;
    }
    scenes_.emplace(name, Scene{file, std::make_shared<const nlohmann::json>(document.at("objects"))});
}

const Template* TemplateLibrary::Find(std::string_view name) const {
    auto it = templates_.find(name);
    return it == templates_.end() ? nullptr : it->second.get();
}

std::vector<const Template*> TemplateLibrary::All() const {
    std::vector<const Template*> out;
    for (const auto& [name, t] : templates_) out.push_back(t.get());
    return out;
}

std::vector<std::string> TemplateLibrary::SceneNames() const {
    std::vector<std::string> out;
    for (const auto& [name, scene] : scenes_) out.push_back(name);
    return out;
}

SceneObject* TemplateLibrary::BuildNode(const nlohmann::json& node, const std::string& file,
                                        const std::string& path, SceneObject& parent, Build& build) const {
    if (!node.is_object()) {
        Fault(build.faults, file, path, "expected an object node, found " + JsonKind(node));
        return nullptr;
    }
    static const std::set<std::string, std::less<>> kKeys{"name",     "active",   "layer",      "position", "scale",
                                                          "rotation", "template", "components", "children"};
    for (auto it = node.begin(); it != node.end(); ++it)
        if (!kKeys.contains(it.key()))
            Fault(build.faults, file, JsonChild(path, it.key()), "unknown key '" + it.key() + "' in an object node");

    LoadContext ctx;
    ctx.file = file;
    ctx.faults = &build.faults;
    ctx.registry = registry_;
    ctx.assets = assets_;
    ctx.templates = this;
    ctx.pending = &build.pending;

    SceneObject* object = nullptr;
    if (const auto embed = node.find("template"); embed != node.end()) {
        const std::string embedPath = JsonChild(path, "template");
        if (!embed->is_string()) {
            Fault(build.faults, file, embedPath, "expected a template name, found " + JsonKind(*embed));
            return nullptr;
        }
        const Template* inner = Find(embed->get<std::string>());
        if (!inner) {
            Fault(build.faults, file, embedPath, "no template named '" + embed->get<std::string>() + "'");
            return nullptr;
        }
        if (std::find(build.embedding.begin(), build.embedding.end(), inner) != build.embedding.end()) {
            Fault(build.faults, file, embedPath, "template '" + inner->Name() + "' embeds itself");
            return nullptr;
        }
        build.embedding.push_back(inner);
        object = BuildNode(inner->Node(), inner->File(), inner->JsonPath(), parent, build);
        build.embedding.pop_back();
        if (!object) return nullptr;
        if (const auto name = node.find("name"); name != node.end()) {
            std::string text;
            DecodeField(*name, text, ctx, JsonChild(path, "name"));
            if (!text.empty()) object->SetName(text);
        }
    } else {
        std::string name;
        const auto nameIt = node.find("name");
        if (nameIt == node.end()) Fault(build.faults, file, JsonChild(path, "name"), "an object needs a \"name\"");
        else DecodeField(*nameIt, name, ctx, JsonChild(path, "name"));
        object = &build.engine->CreateObject(name, &parent);
    }
    ctx.anchor = object;

    if (const auto it = node.find("active"); it != node.end()) {
        bool active = true;
        DecodeField(*it, active, ctx, JsonChild(path, "active"));
        object->SetActive(active);
    }
    if (const auto it = node.find("layer"); it != node.end()) {
        int layer = object->layer;
        DecodeField(*it, layer, ctx, JsonChild(path, "layer"));
        if (layer < 0 || layer > 31) Fault(build.faults, file, JsonChild(path, "layer"), "a layer is 0..31");
        else object->layer = layer;
    }
    if (const auto it = node.find("position"); it != node.end())
        DecodeField(*it, object->localPosition, ctx, JsonChild(path, "position"));
    if (const auto it = node.find("scale"); it != node.end())
        DecodeField(*it, object->localScale, ctx, JsonChild(path, "scale"));
    if (const auto it = node.find("rotation"); it != node.end()) {
        if (it->is_number()) {
            float degrees = 0.0f;
            const std::size_t before = build.faults.size();
            DecodeField(*it, degrees, ctx, JsonChild(path, "rotation"));
            if (build.faults.size() == before) object->localRotation = Quat::Euler(0.0f, 0.0f, degrees);
        } else {
            Vec3 euler;
            const std::size_t before = build.faults.size();
            DecodeField(*it, euler, ctx, JsonChild(path, "rotation"));
            if (build.faults.size() == before) object->localRotation = Quat::Euler(euler.x, euler.y, euler.z);
        }
    }
    if (const auto it = node.find("components"); it != node.end())
        AddComponents(*it, file, JsonChild(path, "components"), *object, build);
    if (const auto it = node.find("children"); it != node.end()) {
        const std::string childrenPath = JsonChild(path, "children");
        if (!it->is_array()) {
            Fault(build.faults, file, childrenPath, "expected an array of objects, found " + JsonKind(*it));
        } else {
            for (std::size_t i = 0; i < it->size(); ++i)
                BuildNode((*it)[i], file, JsonChild(childrenPath, i), *object, build);
        }
    }
    return object;
}

void TemplateLibrary::AddComponents(const nlohmann::json& list, const std::string& file, const std::string& path,
                                    SceneObject& object, Build& build) const {
    LoadContext ctx;
    ctx.faults = &build.faults;
    ctx.registry = registry_;
    ctx.assets = assets_;
    ctx.templates = this;
    ctx.pending = &build.pending;
    ctx.anchor = &object;
    ctx.file = file;
    if (!list.is_array()) return ctx.Fault(path, "expected an array of components, found " + JsonKind(list));
    for (std::size_t i = 0; i < list.size(); ++i) {
        const auto& item = list[i];
        const std::string itemPath = JsonChild(path, i);
        if (!item.is_object()) {
            ctx.Fault(itemPath, "expected a component object, found " + JsonKind(item));
            continue;
        }
        const auto type = item.find("type");
        if (type == item.end() || !type->is_string()) {
            ctx.Fault(JsonChild(itemPath, "type"), "a component needs \"type\"");
            continue;
        }
        const auto* info = registry_->FindComponentType(type->get<std::string>());
        if (!info) {
            ctx.Fault(JsonChild(itemPath, "type"), "unknown component type '" + type->get<std::string>() + "'");
            continue;
        }
        Component& component = object.AddComponent(info->factory());
        for (auto it = item.begin(); it != item.end(); ++it) {
            const std::string fieldPath = JsonChild(itemPath, it.key());
            if (it.key() == "type") continue;
            if (it.key() == "enabled") {
                bool enabled = true;
                DecodeField(it.value(), enabled, ctx, fieldPath);
                component.SetEnabled(enabled);
                continue;
            }
            auto field = info->fields.find(it.key());
            if (field == info->fields.end()) {
                ctx.Fault(fieldPath, "unknown field '" + it.key() + "' of " + info->name);
                continue;
            }
            field->second(component, it.value(), ctx, fieldPath);
        }
    }
}

bool TemplateLibrary::Compile(const nlohmann::json& node, const std::string& file, const std::string& path,
                              std::vector<const Template*>& embedding, PlanNode& out) const {
    // The checks of BuildNode and AddComponents, in their order; any fault gives up the plan,
    // so that a copy reports its faults exactly as a build from the JSON does.
    static const std::set<std::string, std::less<>> kKeys{"name",     "active",   "layer",      "position", "scale",
                                                          "rotation", "template", "components", "children"};
    if (!node.is_object()) return false;
    for (auto it = node.begin(); it != node.end(); ++it)
        if (!kKeys.contains(it.key())) return false;
    ContentFaults faults;
    LoadContext ctx;
    ctx.file = file;
    ctx.faults = &faults;
    ctx.registry = registry_;
    ctx.assets = assets_;
    ctx.templates = this;
    out.file = file;
    if (const auto embed = node.find("template"); embed != node.end()) {
        if (!embed->is_string()) return false;
        const Template* inner = Find(embed->get_ref<const std::string&>());
        if (!inner || std::find(embedding.begin(), embedding.end(), inner) != embedding.end()) return false;
        embedding.push_back(inner);
        out.embedded = std::make_unique<PlanNode>();
        const bool ok = Compile(inner->Node(), inner->File(), inner->JsonPath(), embedding, *out.embedded);
        embedding.pop_back();
        if (!ok) return false;
        if (const auto name = node.find("name"); name != node.end())
            DecodeField(*name, out.name, ctx, JsonChild(path, "name"));
    } else {
        const auto name = node.find("name");
        if (name == node.end()) return false;
        DecodeField(*name, out.name, ctx, JsonChild(path, "name"));
    }
    if (const auto it = node.find("active"); it != node.end()) {
        bool active = true;
        DecodeField(*it, active, ctx, JsonChild(path, "active"));
        out.active = active;
    }
    if (const auto it = node.find("layer"); it != node.end()) {
        int layer = 0;
        DecodeField(*it, layer, ctx, JsonChild(path, "layer"));
        if (layer < 0 || layer > 31) return false;
        out.layer = layer;
    }
    if (const auto it = node.find("position"); it != node.end()) {
        Vec3 v;
        DecodeField(*it, v, ctx, JsonChild(path, "position"));
        out.position = v;
    }
    if (const auto it = node.find("scale"); it != node.end()) {
        Vec3 v;
        DecodeField(*it, v, ctx, JsonChild(path, "scale"));
        out.scale = v;
    }
    if (const auto it = node.find("rotation"); it != node.end()) {
        if (it->is_number()) {
            float degrees = 0.0f;
            DecodeField(*it, degrees, ctx, JsonChild(path, "rotation"));
            out.rotation = Quat::Euler(0.0f, 0.0f, degrees);
        } else {
            Vec3 euler;
            DecodeField(*it, euler, ctx, JsonChild(path, "rotation"));
            out.rotation = Quat::Euler(euler.x, euler.y, euler.z);
        }
    }
    if (!faults.empty()) return false;
    if (const auto list = node.find("components"); list != node.end()) {
        if (!list->is_array()) return false;
        const std::string listPath = JsonChild(path, "components");
        for (std::size_t i = 0; i < list->size(); ++i) {
            const auto& item = (*list)[i];
            if (!item.is_object()) return false;
            const auto type = item.find("type");
            if (type == item.end() || !type->is_string()) return false;
            PlanNode::Part part;
            part.info = registry_->FindComponentType(type->get_ref<const std::string&>());
            if (!part.info) return false;
            const std::string itemPath = JsonChild(listPath, i);
            for (auto it = item.begin(); it != item.end(); ++it) {
                if (it.key() == "type") continue;
                PlanNode::Field field;
                field.path = JsonChild(itemPath, it.key());
                if (it.key() == "enabled") {
                    DecodeField(it.value(), field.enabled, ctx, field.path);
                    if (!faults.empty()) return false;
                } else {
                    const auto loader = part.info->fields.find(it.key());
                    if (loader == part.info->fields.end()) return false;
                    field.loader = &loader->second;
                    field.value = &it.value();
                    DecodeAhead(field, ctx);
                    PrepareAhead(field, ctx);
                }
                part.fields.push_back(std::move(field));
            }
            out.parts.push_back(std::move(part));
        }
    }
    if (const auto it = node.find("children"); it != node.end()) {
        if (!it->is_array()) return false;
        const std::string childrenPath = JsonChild(path, "children");
        out.children.resize(it->size());
        for (std::size_t i = 0; i < it->size(); ++i)
            if (!Compile((*it)[i], file, JsonChild(childrenPath, i), embedding, out.children[i])) return false;
    }
    return true;
}

template <class Field> void TemplateLibrary::DecodeAhead(Field& field, const LoadContext& ctx) {
    const FieldKind* kind = field.loader->PlainKind();
    if (!kind || kind->plainSize > sizeof field.plain) return;
    // A value with a fault stays with its loader, which reports it at every copy as before.
    ContentFaults faults;
    LoadContext ahead = ctx;
    ahead.faults = &faults;
    ahead.anchor = nullptr;
    ahead.pending = nullptr;
    kind->decode(*field.value, field.plain, *kind, ahead, field.path);
    if (faults.empty()) field.plainSize = kind->plainSize;
}

template <class Field> void TemplateLibrary::PrepareAhead(Field& field, const LoadContext& ctx) const {
    if (field.loader->MemberKind() != &FieldKindOf<ActionList>()) return;
    // A list with a fault stays with its loader, which reports it at every copy as before.
    ContentFaults faults;
    LoadContext ahead = ctx;
    ahead.faults = &faults;
    ahead.anchor = nullptr;
    ahead.pending = nullptr;
    auto prepared = registry_->PrepareActions(*field.value, ahead, field.path);
    if (prepared && faults.empty()) field.actions = std::move(prepared);
}

const TemplateLibrary::Plan* TemplateLibrary::PlanOf(const Template& tmpl) const {
    const std::lock_guard lock(plansMutex_);
    if (const auto found = plans_.find(&tmpl); found != plans_.end()) return found->second.get();
    auto plan = std::make_unique<Plan>();
    std::vector<const Template*> embedding{&tmpl};
    if (!Compile(tmpl.Node(), tmpl.File(), tmpl.JsonPath(), embedding, plan->root)) plan.reset();
    return plans_.emplace(&tmpl, std::move(plan)).first->second.get();
}

SceneObject* TemplateLibrary::BuildPlanned(const PlanNode& node, SceneObject& parent, Build& build,
                                           LoadContext& ctx) const {
    SceneObject* object = nullptr;
    if (node.embedded) {
        object = BuildPlanned(*node.embedded, parent, build, ctx);
        if (!node.name.empty()) object->SetName(node.name);
    } else {
        object = &build.engine->CreateObject(node.name, &parent);
    }
    if (node.active) object->SetActive(*node.active);
    if (node.layer) object->layer = *node.layer;
    if (node.position) object->localPosition = *node.position;
    if (node.scale) object->localScale = *node.scale;
    if (node.rotation) object->localRotation = *node.rotation;
    if (!node.parts.empty()) {
        if (ctx.file != node.file) ctx.file = node.file;
        ctx.anchor = object;
        for (const PlanNode::Part& part : node.parts) {
            Component& component = object->AddComponent(part.info->factory());
            for (const PlanNode::Field& field : part.fields) {
                if (field.plainSize) std::memcpy(field.loader->Member(component), field.plain, field.plainSize);
                else if (field.actions)
                    registry_->BindPrepared(*field.actions, *static_cast<ActionList*>(field.loader->Member(component)),
                                            ctx);
                else if (field.loader) (*field.loader)(component, *field.value, ctx, field.path);
                else component.SetEnabled(field.enabled);
            }
        }
    }
    for (const PlanNode& child : node.children) BuildPlanned(child, *object, build, ctx);
    return object;
}

void TemplateLibrary::ResolvePending(Build& build, const SceneObject& scope, bool scopeIncluded) {
    // Index loop: binding one reference never adds another, but keep it safe if it does.
    for (std::size_t i = 0; i < build.pending.size(); ++i) {
        PendingReference& ref = build.pending[i];
        SceneObject* target = ref.anchor->FindByPath(ref.targetPath);
        const bool inside = target && ((scopeIncluded && target == &scope) || target->IsDescendantOf(scope));
        if (!inside) {
            build.faults.push_back({ref.file, ref.jsonPath,
                                    "path '" + ref.targetPath + "' does not resolve inside the template"});
            continue;
        }
        if (std::string why = ref.bind(*target, ref); !why.empty())
            build.faults.push_back({ref.file, ref.jsonPath, std::move(why)});
    }
    build.pending.clear();
}

void TemplateLibrary::TellBuilt(SceneObject& object) {
    // Index loops: a hook may add components or objects (they are told too).
    for (std::size_t i = 0; i < object.Components().size(); ++i) object.Components()[i]->OnBuilt();
    for (std::size_t i = 0; i < object.ChildCount(); ++i) TellBuilt(*object.Child(i));
}

void TemplateLibrary::Report(const ContentFaults& found, ContentFaults* faults) {
    if (faults) {
        faults->insert(faults->end(), found.begin(), found.end());
        return;
    }
    for (const auto& f : found) Log::Warning("content fault: " + f.ToString());
}

SceneObject* TemplateLibrary::Instantiate(const Template& tmpl, SceneObject* parent, ContentFaults* faults) const {
    if (!parent) {
        Report({{tmpl.File(), tmpl.JsonPath(), "a copy of '" + tmpl.Name() + "' needs a parent or an engine"}}, faults);
        return nullptr;
    }
    return Copy(tmpl, parent->GetEngine(), parent, faults);
}

SceneObject* TemplateLibrary::Instantiate(const Template& tmpl, Engine& engine, ContentFaults* faults) const {
    return Copy(tmpl, engine, nullptr, faults);
}

SceneObject* TemplateLibrary::Copy(const Template& tmpl, Engine& engine, SceneObject* parent,
                                   ContentFaults* faults) const {
    Build build;
    build.engine = &engine;
    build.embedding.push_back(&tmpl);
    SceneObject& staging = build.engine->CreateObject("(staging " + tmpl.Name() + ")");
    staging.SetActive(false);
    SceneObject* copy = nullptr;
    if (const Plan* plan = PlanOf(tmpl)) {
        LoadContext ctx;
        ctx.faults = &build.faults;
        ctx.registry = registry_;
        ctx.assets = assets_;
        ctx.templates = this;
        ctx.pending = &build.pending;
        build.pending.reserve(plan->pendingHint.load(std::memory_order_relaxed));
        copy = BuildPlanned(plan->root, staging, build, ctx);
        plan->pendingHint.store(build.pending.size(), std::memory_order_relaxed);
    } else {
        copy = BuildNode(tmpl.Node(), tmpl.File(), tmpl.JsonPath(), staging, build);
    }
    if (copy) {
        copy->SetName(tmpl.Name() + "(Clone)");
        ResolvePending(build, *copy, true);
    }
    Report(build.faults, faults);
    if (copy) TellBuilt(*copy);
    if (copy) copy->SetParent(parent);  // the first Awake and OnEnable, when parent is active
    build.engine->Destroy(staging);
    return copy;
}

SceneObject* TemplateLibrary::Instantiate(std::string_view name, SceneObject* parent, ContentFaults* faults) const {
    if (const Template* tmpl = Find(name)) return Instantiate(*tmpl, parent, faults);
    Report({{"", "", "no template named '" + std::string(name) + "'"}}, faults);
    return nullptr;
}

SceneObject* TemplateLibrary::Instantiate(std::string_view name, Engine& engine, ContentFaults* faults) const {
    if (const Template* tmpl = Find(name)) return Instantiate(*tmpl, engine, faults);
    Report({{"", "", "no template named '" + std::string(name) + "'"}}, faults);
    return nullptr;
}

std::vector<SceneObject*> TemplateLibrary::LoadScene(std::string_view name, Engine& engine, ContentFaults* faults,
                                                     SceneObject* parent) const {
    std::vector<SceneObject*> roots;
    auto it = scenes_.find(name);
    if (it == scenes_.end()) {
        Report({{"", "", "no scene named '" + std::string(name) + "'"}}, faults);
        return roots;
    }
    const Scene& scene = it->second;
    Build build;
    build.engine = &engine;
    SceneObject& staging = engine.CreateObject("(staging scene " + it->first + ")");
    staging.SetActive(false);
    for (std::size_t i = 0; i < scene.objects->size(); ++i)
        if (SceneObject* root = BuildNode((*scene.objects)[i], scene.file, JsonChild("/objects", i), staging, build))
            roots.push_back(root);
    ResolvePending(build, staging, false);
    Report(build.faults, faults);
    for (SceneObject* root : roots) TellBuilt(*root);
    for (SceneObject* root : roots) root->SetParent(parent);
    engine.Destroy(staging);
    return roots;
}

SceneObject* Instantiate(const Template& tmpl, SceneObject* parent) {
    return tmpl.Library().Instantiate(tmpl, parent);
}

}  // namespace rh
