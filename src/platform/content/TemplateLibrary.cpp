#include "platform/content/TemplateLibrary.h"

#include <algorithm>
#include <atomic>
#include <cassert>
#include <cstdint>
#include <cstring>
#include <optional>
#include <set>
#include <nlohmann/json.hpp>

#include "platform/content/ComponentRegistry.h"
#include "platform/content/ContentFiles.h"
#include "platform/content/FieldCodec.h"
#include "platform/log/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"

namespace rh {

// Plain field kinds hold values copied as bytes (FieldKind::plainSize).
static_assert(std::is_trivially_copyable_v<Vec2> && std::is_trivially_copyable_v<Vec3> &&
              std::is_trivially_copyable_v<Color>);

namespace {
/// A reference target the plan could not place in the copy: it is looked up by its path.
constexpr std::uint32_t kByPath = UINT32_MAX;
}  // namespace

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
        /// The plain value is a property's: handed to its setter rather than copied in.
        bool property = false;
        /// A list member of plain elements decoded when the plan was made: its elements'
        /// bytes, copied into every copy's list (sized as the list decoder sizes it).
        std::optional<std::vector<unsigned char>> plainList;
        std::size_t plainListCount = 0;
        /// An action list member read without a fault when the plan was made: each copy
        /// binds these entries to its own objects instead of reading the JSON again.
        std::optional<ComponentRegistry::PreparedActions> actions;
        /// A member linking to objects of the copy (a path, or an array of paths) whose every
        /// target the plan found: each copy links them by index (`targets`).
        enum class LinkKind : std::uint8_t { None, Ref, Object, Component };
        LinkKind link = LinkKind::None;
        bool linkList = false;
        /// The kind that stores one link (the list's element kind for a list).
        const FieldKind* linkKind = nullptr;
        /// By element (one for a single link) or by action entry: the target's index in the
        /// copy's build order, or kByPath when it is looked up by its path as before.
        std::vector<std::uint32_t> targets;
        /// An action list none of whose entries is looked up by its path: its listeners are
        /// all added, already linked, once the copy is complete (nothing reads the list before).
        bool actionsLinkedWhole = false;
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
    /// This node's object's index in the copy's build order (an embedding node shares it
    /// with the root of the template it embeds).
    std::uint32_t object = 0;

    /// An object of a copy as its plan lays it out: its final name, its parent and children
    /// (indices in the copy's build order).
    struct Shadow {
        std::string_view name;
        std::uint32_t parent;
        std::vector<std::uint32_t> children;
    };
    /// Gives every node its object's index in build order and lays the copy out in `shadows`.
    static std::uint32_t Layout(PlanNode& node, std::uint32_t parent, std::vector<Shadow>& shadows);
    /// The object a path from `from` reaches in the layout, or kByPath when it climbs out of
    /// the layout or finds nothing there.
    static std::uint32_t FindShadow(const std::vector<Shadow>& shadows, std::uint32_t from, std::string_view path);
    /// Finds, for every link field and action list below node, the targets it can link by index.
    static void PlanLinks(PlanNode& node, const std::vector<Shadow>& shadows);
    /// Fills a copy's list member from the plan's decoded elements.
    static void CopyPlainList(const Field& field, Component& component);
};

struct TemplateLibrary::Build {
    /// A reference whose target the plan found inside the copy: the target's index in the
    /// copy's build order, linked once the copy is complete without walking names.
    struct Link {
        const PlanNode* node = nullptr;
        const PlanNode::Field* field = nullptr;
        /// The member, the list's element, or the action's listener link.
        void* out = nullptr;
        std::uint32_t target = 0;
        /// The element of a list, or the entry of an action list.
        std::uint32_t item = 0;
        /// How many references went by path before this one: faults keep the order in which
        /// the copy met its references.
        std::size_t pendingBefore = 0;
    };

    Engine* engine = nullptr;
    ContentFaults faults;
    std::vector<PendingReference> pending;
    std::vector<Link> links;
    /// The copy's objects in build order, while a plan builds it.
    std::vector<SceneObject*> objects;

    /// Binds a planned action list, its targets the plan found linked by index.
    void BindPlanned(const PlanNode& node, const PlanNode::Field& field, Component& component,
                     const LoadContext& ctx);
    /// Queues a planned link field's links.
    void LinkPlanned(const PlanNode& node, const PlanNode::Field& field, Component& component);
    void ResolveLink(const Link& link);
    /// Templates being built, outermost first: a template that embeds itself is a fault.
    std::vector<const Template*> embedding;
};

struct TemplateLibrary::Plan {
    PlanNode root;
    /// How many objects a copy has, and the names of its staging object and of the copy.
    std::size_t objectCount = 0;
    std::string stagingName;
    std::string cloneName;
    /// How many references the last copy deferred, so that the next one reserves room for
    /// them at once (copies may be made on any thread).
    mutable std::atomic<std::size_t> pendingHint{0};
    /// The same for the references linked by index.
    mutable std::atomic<std::size_t> linkHint{0};
};

namespace {

void Fault(ContentFaults& faults, const std::string& file, const std::string& path, std::string reason) {
    faults.push_back({file, path, std::move(reason)});
}

// Returns true only when document.at(key) is sure to be an array, which the callers rely on. An
// unknown key is recorded but does not reject the document: {"templates": [], "x": 1} gives one
// fault and still passes.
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

// Defaulted here rather than in the header, because deleting the cached plans needs the complete
// Plan type, which only this source file defines.
TemplateLibrary::~TemplateLibrary() = default;

void TemplateLibrary::AddDocument(const nlohmann::json& document, const std::string& file, ContentFaults& faults) {
    {
        const std::lock_guard lock(plansMutex_);
        for (const auto& [tmpl, plan] : plans_)
            if (&tmpl->Library() == this) tmpl->plan_.store(nullptr, std::memory_order_release);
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
    // Scenes have no plans and templates cannot refer to them, so the plan cache is left alone
    // here. Only the "objects" array is copied out of the document.
    scenes_.emplace(name, Scene{file, std::make_shared<const nlohmann::json>(document.at("objects"))});
}

// The map compares with std::less<>, so the lookup needs no temporary std::string. A returned
// pointer stays valid for the life of the library, since templates are never removed or replaced.
const Template* TemplateLibrary::Find(std::string_view name) const {
    auto it = templates_.find(name);
    return it == templates_.end() ? nullptr : it->second.get();
}

// The map is sorted, so the templates come out in name order and not in the order they were added.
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

// Builds one node and its subtree straight from the JSON. Null comes back only when the node
// itself cannot be made: it is no object, or its template is badly given, unknown, nested in
// itself or fails in turn. Any other fault is recorded and the build goes on, so one pass gathers
// as many faults as it can.
SceneObject* TemplateLibrary::BuildNode(const nlohmann::json& node, const std::string& file,
                                        const std::string& path, SceneObject& parent, Build& build) const {
    if (!node.is_object()) {
        Fault(build.faults, file, path, "expected an object node, found " + JsonKind(node));
        return nullptr;
    }
    // Compile holds the same set. A key added only here would make each template that uses it fail
    // to compile, and so be built from the JSON on every copy.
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
        // Finds cycles of any length. If A embeds B and B embeds A, a copy of A starts with [A],
        // the list grows to [A, B], and the search for A then succeeds inside B.
        if (std::find(build.embedding.begin(), build.embedding.end(), inner) != build.embedding.end()) {
            Fault(build.faults, file, embedPath, "template '" + inner->Name() + "' embeds itself");
            return nullptr;
        }
        // On the list only while its own tree is being built, so the same template may be embedded
        // twice side by side; just nesting within itself is refused.
        build.embedding.push_back(inner);
        // The embedding node makes no object of its own: the inner template is built directly
        // under parent and the rest of this method changes that object. The inner file and path
        // are passed on, so faults inside the template point to where it was written.
        object = BuildNode(inner->Node(), inner->File(), inner->JsonPath(), parent, build);
        build.embedding.pop_back();
        if (!object) return nullptr;
        if (const auto name = node.find("name"); name != node.end()) {
            std::string text;
            DecodeField(*name, text, ctx, JsonChild(path, "name"));
            // An empty text leaves the name that the embedded template gave.
            if (!text.empty()) object->SetName(text);
        }
    } else {
        std::string name;
        const auto nameIt = node.find("name");
        // A missing name is recorded, yet the object is still created with an empty one, so its
        // components and children are checked too.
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
        // Starts from the layer the object already has, which an embedded template may have set. A
        // value such as 32 is recorded as a fault and leaves that layer in place.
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
            // Comparing the fault count before and after shows whether decoding failed; if it did,
            // the object keeps the rotation it has. A plain number turns about z only, so 90
            // becomes Euler(0, 0, 90).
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
    // Components come before children, and BuildPlanned keeps the same order, so both ways load
    // fields and queue references in the same sequence.
    if (const auto it = node.find("components"); it != node.end())
        AddComponents(*it, file, JsonChild(path, "components"), *object, build);
    if (const auto it = node.find("children"); it != node.end()) {
        const std::string childrenPath = JsonChild(path, "children");
        if (!it->is_array()) {
            Fault(build.faults, file, childrenPath, "expected an array of objects, found " + JsonKind(*it));
        } else {
            // A child that cannot be built is dropped while its siblings are still made. On an
            // embedding node these children join the ones the template brought along.
            for (std::size_t i = 0; i < it->size(); ++i)
                BuildNode((*it)[i], file, JsonChild(childrenPath, i), *object, build);
        }
    }
    return object;
}

// Adds a component for each entry with a known type. A bad entry is recorded and skipped, whereas
// an unknown field is recorded and costs only itself: the component stays with its other fields.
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
        // nlohmann::json keeps the keys of an object sorted, so fields are loaded by name and not
        // in the order they were written. "enabled" takes its turn among them, so a loader must
        // not count on another field having been read first.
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
    if (const FieldKind* list = field.loader->MemberKind(); list && list->decode == &field_decoders::List) {
        // A list of plain elements: decoded element by element into bytes, as the list decoder
        // decodes them into the list's own (value-initialised) elements.
        const FieldKind& element = list->element();
        if (!element.plainSize || !field.value->is_array()) return;
        ContentFaults faults;
        LoadContext ahead = ctx;
        ahead.faults = &faults;
        ahead.anchor = nullptr;
        ahead.pending = nullptr;
        const std::size_t count = field.value->size();
        std::vector<unsigned char> bytes(count * element.plainSize);
        for (std::size_t i = 0; i < count; ++i)
            element.decode((*field.value)[i], bytes.data() + i * element.plainSize, element, ahead,
                           JsonChild(field.path, i));
        if (!faults.empty()) return;
        field.plainList = std::move(bytes);
        field.plainListCount = count;
        return;
    }
    const FieldKind* kind = field.loader->PlainKind();
    const bool property = !kind;
    if (property) kind = field.loader->PlainPropertyKind();
    if (!kind || kind->plainSize > sizeof field.plain) return;
    // A value with a fault stays with its loader, which reports it at every copy as before.
    ContentFaults faults;
    LoadContext ahead = ctx;
    ahead.faults = &faults;
    ahead.anchor = nullptr;
    ahead.pending = nullptr;
    kind->decode(*field.value, field.plain, *kind, ahead, field.path);
    if (!faults.empty()) return;
    field.plainSize = kind->plainSize;
    field.property = property;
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
    // A template of this library keeps its plan once made; one of another library, or one
    // whose tree has a fault (no plan), is looked up under the lock.
    const bool own = &tmpl.Library() == this;
    if (own)
        if (const void* kept = tmpl.plan_.load(std::memory_order_acquire)) return static_cast<const Plan*>(kept);
    const std::lock_guard lock(plansMutex_);
    if (const auto found = plans_.find(&tmpl); found != plans_.end()) return found->second.get();
    auto plan = std::make_unique<Plan>();
    std::vector<const Template*> embedding{&tmpl};
    if (Compile(tmpl.Node(), tmpl.File(), tmpl.JsonPath(), embedding, plan->root)) {
        std::vector<PlanNode::Shadow> shadows;
        PlanNode::Layout(plan->root, kByPath, shadows);
        PlanNode::PlanLinks(plan->root, shadows);
        plan->objectCount = shadows.size();
        plan->stagingName = "(staging " + tmpl.Name() + ")";
        plan->cloneName = tmpl.Name() + "(Clone)";
    } else {
        plan.reset();
    }
    const Plan* made = plans_.emplace(&tmpl, std::move(plan)).first->second.get();
    if (own && made) tmpl.plan_.store(made, std::memory_order_release);
    return made;
}

std::uint32_t TemplateLibrary::PlanNode::Layout(PlanNode& node, std::uint32_t parent, std::vector<Shadow>& shadows) {
    // The order and names BuildPlanned gives the copy's objects: an embedded template's root
    // is this node's object, renamed by the node; children follow their parent, depth first.
    if (node.embedded) {
        node.object = Layout(*node.embedded, parent, shadows);
        if (!node.name.empty()) shadows[node.object].name = node.name;
    } else {
        node.object = static_cast<std::uint32_t>(shadows.size());
        shadows.push_back({node.name, parent, {}});
        if (parent != kByPath) shadows[parent].children.push_back(node.object);
    }
    for (PlanNode& child : node.children) Layout(child, node.object, shadows);
    return node.object;
}

std::uint32_t TemplateLibrary::PlanNode::FindShadow(const std::vector<Shadow>& shadows, std::uint32_t from,
                                                    std::string_view path) {
    // SceneObject::FindByPath on the copy's layout. A path that climbs above the copy's root
    // leaves the template: it is looked up by its path, as the copy sees it then.
    std::uint32_t at = from;
    while (!path.empty()) {
        const std::string_view part = SceneObject::TakePathStep(path);
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            at = shadows[at].parent;
            if (at == kByPath) return kByPath;
            continue;
        }
        const auto& children = shadows[at].children;
        const auto found = std::find_if(children.begin(), children.end(),
                                        [&](std::uint32_t c) { return shadows[c].name == part; });
        if (found == children.end()) return kByPath;
        at = *found;
    }
    return at;
}

void TemplateLibrary::PlanNode::PlanLinks(PlanNode& node, const std::vector<Shadow>& shadows) {
    using LinkKind = PlanNode::Field::LinkKind;
    if (node.embedded) PlanLinks(*node.embedded, shadows);
    for (PlanNode::Part& part : node.parts)
        for (PlanNode::Field& field : part.fields) {
            if (field.actions) {
                // An entry whose target the layout does not hold keeps its path (and its fault).
                field.actionsLinkedWhole = true;
                for (const auto& entry : *field.actions) {
                    const bool onAsset = entry->op == ComponentRegistry::ActionEntry::Op::OnAsset;
                    field.targets.push_back(onAsset ? kByPath : FindShadow(shadows, node.object, entry->targetPath));
                    if (!onAsset && field.targets.back() == kByPath) field.actionsLinkedWhole = false;
                }
                continue;
            }
            const FieldKind* kind = field.loader ? field.loader->MemberKind() : nullptr;
            if (!kind || field.plainSize || field.plainList) continue;
            const bool list = kind->decode == &field_decoders::List;
            const FieldKind* one = list ? &kind->element() : kind;
            LinkKind link = LinkKind::None;
            if (one->decode == &field_decoders::Reference) link = LinkKind::Ref;
            else if (one->decode == &field_decoders::ObjectPointer) link = LinkKind::Object;
            else if (one->decode == &field_decoders::ComponentPointer) link = LinkKind::Component;
            if (link == LinkKind::None) continue;
            // Only paths the layout holds, every one of them: anything else (null, a fault, a
            // path leaving the template) is decoded per copy as before.
            std::vector<std::uint32_t> targets;
            const auto add = [&](const nlohmann::json& value) {
                if (!value.is_string()) return false;
                targets.push_back(FindShadow(shadows, node.object, value.get_ref<const std::string&>()));
                return targets.back() != kByPath;
            };
            bool ok = true;
            if (list) {
                if (!field.value->is_array()) continue;
                for (const auto& item : *field.value) ok = ok && add(item);
            } else {
                ok = add(*field.value);
            }
            if (!ok) continue;
            field.link = link;
            field.linkList = list;
            field.linkKind = one;
            field.targets = std::move(targets);
        }
    for (PlanNode& child : node.children) PlanLinks(child, shadows);
}

SceneObject* TemplateLibrary::BuildPlanned(const PlanNode& node, SceneObject& parent, Build& build,
                                           LoadContext& ctx) const {
    SceneObject* object = nullptr;
    if (node.embedded) {
        object = BuildPlanned(*node.embedded, parent, build, ctx);
        if (!node.name.empty()) object->SetName(node.name);
    } else {
        object = &build.engine->CreateObject(node.name, &parent);
        build.objects.push_back(object);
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
                if (field.plainSize && field.property) field.loader->SetDecoded(component, field.plain);
                else if (field.plainSize) std::memcpy(field.loader->Member(component), field.plain, field.plainSize);
                else if (field.plainList) PlanNode::CopyPlainList(field, component);
                else if (field.actions) build.BindPlanned(node, field, component, ctx);
                else if (field.link != PlanNode::Field::LinkKind::None) build.LinkPlanned(node, field, component);
                else if (field.loader) (*field.loader)(component, *field.value, ctx, field.path);
                else component.SetEnabled(field.enabled);
            }
        }
    }
    for (const PlanNode& child : node.children) BuildPlanned(child, *object, build, ctx);
    return object;
}

void TemplateLibrary::PlanNode::CopyPlainList(const Field& field, Component& component) {
    void* member = field.loader->Member(component);
    const FieldKind& kind = *field.loader->MemberKind();
    kind.clear(member);
    kind.resize(member, field.plainListCount);
    if (field.plainListCount) std::memcpy(kind.at(member, 0), field.plainList->data(), field.plainList->size());
}

void TemplateLibrary::Build::BindPlanned(const PlanNode& node, const PlanNode::Field& field, Component& component,
                                         const LoadContext& ctx) {
    // BindPrepared, with the targets the plan found linked by index.
    auto& list = *static_cast<ActionList*>(field.loader->Member(component));
    list.Clear();
    if (field.actionsLinkedWhole) {
        links.push_back({&node, &field, &list, 0, 0, pending.size()});
        return;
    }
    const auto& entries = *field.actions;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (field.targets[i] == kByPath) {
            ComponentRegistry::AttachEntry(entries[i], list, ctx);
            continue;
        }
        ComponentRegistry::BoundAction& bound = ComponentRegistry::AttachUnlinked(entries[i], list);
        links.push_back(
            {&node, &field, &bound, field.targets[i], static_cast<std::uint32_t>(i), pending.size()});
    }
}

void TemplateLibrary::Build::LinkPlanned(const PlanNode& node, const PlanNode::Field& field, Component& component) {
    void* member = field.loader->Member(component);
    if (!field.linkList) {
        links.push_back({&node, &field, member, field.targets[0], 0, pending.size()});
        return;
    }
    // As the list decoder does: sized once, so that the elements keep their addresses.
    const FieldKind& kind = *field.loader->MemberKind();
    kind.clear(member);
    kind.resize(member, field.targets.size());
    for (std::size_t i = 0; i < field.targets.size(); ++i)
        links.push_back(
            {&node, &field, kind.at(member, i), field.targets[i], static_cast<std::uint32_t>(i), pending.size()});
}

void TemplateLibrary::Build::ResolveLink(const Link& link) {
    using LinkKind = PlanNode::Field::LinkKind;
    const PlanNode::Field& field = *link.field;
    // The plan read the copy's layout from its nodes; nothing that builds a copy may add,
    // move or rename its objects before its references are linked.
    [[maybe_unused]] const auto laidOut = [&](std::string_view path, std::uint32_t target) {
        return objects[link.node->object]->FindByPath(path) == objects[target];
    };
    if (field.actionsLinkedWhole) {
        auto& list = *static_cast<ActionList*>(link.out);
        const auto& entries = *field.actions;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const std::uint32_t at = field.targets[i];
            assert(at == kByPath || laidOut(entries[i]->targetPath, at));
            if (std::string why =
                    ComponentRegistry::AttachLinked(entries[i], list, at == kByPath ? nullptr : objects[at]);
                !why.empty())
                faults.push_back({link.node->file, entries[i]->targetJsonPath, std::move(why)});
        }
        return;
    }
    SceneObject& target = *objects[link.target];
    if (field.actions) {
        assert(laidOut((*field.actions)[link.item]->targetPath, link.target));
        if (std::string why = ComponentRegistry::LinkTarget(*static_cast<ComponentRegistry::BoundAction*>(link.out),
                                                            target);
            !why.empty())
            faults.push_back({link.node->file, (*field.actions)[link.item]->targetJsonPath, std::move(why)});
        return;
    }
    assert(laidOut((field.linkList ? (*field.value)[link.item] : *field.value).get_ref<const std::string&>(),
                   link.target));
    switch (field.link) {
        case LinkKind::Ref: *static_cast<ObjectRef*>(link.out) = target.Ref(); return;
        case LinkKind::Object: field.linkKind->storePointer(link.out, &target); return;
        case LinkKind::Component:
            if (void* c = field.linkKind->findComponent(target)) {
                field.linkKind->storePointer(link.out, c);
                return;
            }
            {
                const nlohmann::json& text = field.linkList ? (*field.value)[link.item] : *field.value;
                faults.push_back({link.node->file, field.linkList ? JsonChild(field.path, link.item) : field.path,
                                  "'" + text.get<std::string>() + "' has no component of the kind this field takes"});
            }
            return;
        case LinkKind::None: return;
    }
}

void TemplateLibrary::ResolvePending(Build& build, const SceneObject& scope, bool scopeIncluded) {
    // In the order the copy met its references, those linked by index among those by path.
    std::size_t nextLink = 0;
    // Index loop: binding one reference never adds another, but keep it safe if it does.
    for (std::size_t i = 0; i < build.pending.size(); ++i) {
        for (; nextLink < build.links.size() && build.links[nextLink].pendingBefore <= i; ++nextLink)
            build.ResolveLink(build.links[nextLink]);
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
    for (; nextLink < build.links.size(); ++nextLink) build.ResolveLink(build.links[nextLink]);
    build.pending.clear();
    build.links.clear();
}

// Goes from the top down, an object's own components before those of its children. Callers run it
// after ResolvePending, so references are bound, and before the move out of staging.
void TemplateLibrary::TellBuilt(SceneObject& object) {
    // Index loops: a hook may add components or objects (they are told too).
    for (std::size_t i = 0; i < object.Components().size(); ++i) object.Components()[i]->OnBuilt();
    for (std::size_t i = 0; i < object.ChildCount(); ++i) TellBuilt(*object.Child(i));
}

// Appends to the caller's list, so faults from several calls can be gathered in one; without a
// list each fault becomes a log warning.
void TemplateLibrary::Report(const ContentFaults& found, ContentFaults* faults) {
    if (faults) {
        faults->insert(faults->end(), found.begin(), found.end());
        return;
    }
    for (const auto& f : found) Log::Warning("content fault: " + f.ToString());
}

SceneObject* TemplateLibrary::Instantiate(const Template& tmpl, SceneObject* parent, ContentFaults* faults) const {
    // The deleted overloads stop only a literal nullptr, so a pointer variable that happens to be
    // null ends up here.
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
    const Plan* plan = PlanOf(tmpl);
    SceneObject& staging =
        build.engine->CreateObject(plan ? plan->stagingName : "(staging " + tmpl.Name() + ")");
    staging.SetActive(false);
    SceneObject* copy = nullptr;
    if (plan) {
        LoadContext ctx;
        ctx.faults = &build.faults;
        ctx.registry = registry_;
        ctx.assets = assets_;
        ctx.templates = this;
        ctx.pending = &build.pending;
        build.pending.reserve(plan->pendingHint.load(std::memory_order_relaxed));
        build.links.reserve(plan->linkHint.load(std::memory_order_relaxed));
        build.objects.reserve(plan->objectCount);
        copy = BuildPlanned(plan->root, staging, build, ctx);
        plan->pendingHint.store(build.pending.size(), std::memory_order_relaxed);
        plan->linkHint.store(build.links.size(), std::memory_order_relaxed);
    } else {
        copy = BuildNode(tmpl.Node(), tmpl.File(), tmpl.JsonPath(), staging, build);
    }
    if (copy) {
        copy->SetName(plan ? plan->cloneName : tmpl.Name() + "(Clone)");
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

// Walks the scene's JSON on every load. The objects share one Build and one staging parent, which
// lets references cross from one root to another. A node that cannot be built is left out, so the
// result may hold fewer roots than the scene lists.
std::vector<SceneObject*> TemplateLibrary::LoadScene(std::string_view name, Engine& engine, ContentFaults* faults,
                                                     SceneObject* parent) const {
    std::vector<SceneObject*> roots;
    auto it = scenes_.find(name);
    if (it == scenes_.end()) {
        Report({{"", "", "no scene named '" + std::string(name) + "'"}}, faults);
        return roots;
    }
    const Scene& scene = it->second;
    // The embedding list starts empty here, unlike in Copy, because a scene is not itself a
    // template.
    Build build;
    build.engine = &engine;
    SceneObject& staging = engine.CreateObject("(staging scene " + it->first + ")");
    staging.SetActive(false);
    for (std::size_t i = 0; i < scene.objects->size(); ++i)
        if (SceneObject* root = BuildNode((*scene.objects)[i], scene.file, JsonChild("/objects", i), staging, build))
            roots.push_back(root);
    ResolvePending(build, staging, false);
    Report(build.faults, faults);
    // Two separate loops, so that every root has been told before the first one moves. Moving may
    // wake components, which could otherwise meet neighbours whose OnBuilt has not run. Under an
    // inactive parent, such as the holder of SceneLoadOperation, they stay asleep.
    for (SceneObject* root : roots) TellBuilt(*root);
    for (SceneObject* root : roots) root->SetParent(parent);
    engine.Destroy(staging);
    return roots;
}

// Passes no fault list, so faults go to the log. The template must belong to a library that is
// still alive.
SceneObject* Instantiate(const Template& tmpl, SceneObject* parent) {
    return tmpl.Library().Instantiate(tmpl, parent);
}

}  // namespace rh
