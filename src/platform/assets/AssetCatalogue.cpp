/*
 * Loads named assets in two passes. Adding a document creates each asset empty and puts its
 * remaining JSON aside; ResolveAll later fills in the fields, when assets from all added documents
 * can be found by name, so a reference may point forward or into another file. Problems are
 * collected as faults with file and path, and loading goes on with the next item where it can. Add
 * all documents before calling ResolveAll.
 */
#include "platform/assets/AssetCatalogue.h"

#include <nlohmann/json.hpp>

#include "platform/content/ComponentRegistry.h"
#include "platform/content/ContentFiles.h"
#include "platform/content/LoadContext.h"

namespace rh {

void AssetCatalogue::AddFile(const std::filesystem::path& path, const std::string& file, ContentFaults& faults) {
    if (auto document = ReadContentJson(path, file, faults)) AddDocument(*document, file, faults);
}

void AssetCatalogue::AddDocument(const nlohmann::json& document, const std::string& file, ContentFaults& faults) {
    auto fault = [&](const std::string& path, std::string reason) { faults.push_back({file, path, std::move(reason)}); };
    if (!document.is_object()) return fault("", "expected an object {\"assets\": [...]}");
    // An unknown top-level key is reported but does not stop the assets beside it from loading.
    for (auto it = document.begin(); it != document.end(); ++it)
        if (it.key() != "assets") fault(JsonChild("", it.key()), "unknown key '" + it.key() + "'");
    const auto list = document.find("assets");
    if (list == document.end() || !list->is_array()) return fault("/assets", "expected an array of assets");

    for (std::size_t i = 0; i < list->size(); ++i) {
        const auto& item = (*list)[i];
        const std::string path = JsonChild("/assets", i);
        if (!item.is_object()) {
            fault(path, "expected an asset object, found " + JsonKind(item));
            continue;
        }
        const auto type = item.find("type");
        const auto name = item.find("name");
        if (type == item.end() || !type->is_string()) {
            fault(JsonChild(path, "type"), "an asset needs \"type\"");
            continue;
        }
        if (name == item.end() || !name->is_string() || name->get_ref<const std::string&>().empty()) {
            fault(JsonChild(path, "name"), "an asset needs a non-empty \"name\"");
            continue;
        }
        const auto* info = registry_->FindAssetType(type->get<std::string>());
        if (!info) {
            fault(JsonChild(path, "type"), "unknown asset type '" + type->get<std::string>() + "'");
            continue;
        }
        const std::string assetName = name->get<std::string>();
        // Names are shared by all asset types and files. The first holder stays, and the fault
        // tells where it was defined.
        if (auto existing = entries_.find(assetName); existing != entries_.end()) {
            fault(JsonChild(path, "name"), "duplicate asset name '" + assetName + "' (first in " +
                                               existing->second.file + " at " + existing->second.path + ")");
            continue;
        }
        Entry entry;
        entry.asset = info->factory();
        entry.asset->name = assetName;
        entry.file = file;
        entry.path = path;
        // The JSON is copied because the caller's document may be gone by the time ResolveAll
        // runs.
        entry.fields = std::make_shared<nlohmann::json>(item);
        // Both keys are handled here; left in, they would go through the field lookup in
        // ResolveAll like any other key.
        entry.fields->erase("type");
        entry.fields->erase("name");
        entry.resolved = false;
        entries_.emplace(assetName, std::move(entry));
        order_.push_back(assetName);
    }
}

void AssetCatalogue::ResolveAll(ContentFaults& faults) {
    // Walks the names in the order they were added, so faults come out in that order too.
    for (const auto& name : order_) {
        Entry& entry = entries_.find(name)->second;
        if (entry.resolved) continue;
        // Set before the fields are read, and kept even if some of them fail: a later call handles
        // only assets added since, and does not report old faults again.
        entry.resolved = true;
        // The type key was erased from the stored JSON, so the type is found again from the object
        // itself.
        const auto* info = registry_->FindAssetType(TypeNameOf(*entry.asset));
        LoadContext ctx;
        ctx.file = entry.file;
        ctx.faults = &faults;
        ctx.registry = registry_;
        ctx.assets = this;
        ctx.templates = templates_;
        // A JSON object iterates by sorted key here, not in the order written in the file, so a
        // field's setter must not count on an earlier line having been applied.
        for (auto it = entry.fields->begin(); it != entry.fields->end(); ++it) {
            const std::string path = JsonChild(entry.path, it.key());
            auto field = info->fields.find(it.key());
            if (field == info->fields.end()) {
                ctx.Fault(path, "unknown field '" + it.key() + "' of " + info->name);
                // Only this field is skipped; the asset stays in the catalogue with its other
                // fields loaded.
                continue;
            }
            field->second(*entry.asset, it.value(), ctx, path);
        }
        entry.fields.reset();  // loaded; the text is no longer needed
    }
}

bool AssetCatalogue::Add(std::unique_ptr<Asset> asset) {
    // The asset is taken by value, so one that is refused is destroyed when the call returns.
    if (!asset || entries_.contains(asset->name)) return false;
    // The name is copied first because the asset is moved into the entry before the name is used
    // as its key.
    const std::string name = asset->name;
    Entry entry;
    entry.asset = std::move(asset);
    entries_.emplace(name, std::move(entry));
    order_.push_back(name);
    return true;
}

// The catalogue keeps ownership of the result. An asset from a document can be found before
// ResolveAll has run, but its fields are not filled in yet.
Asset* AssetCatalogue::Find(std::string_view name) const {
    auto it = entries_.find(name);
    return it == entries_.end() ? nullptr : it->second.asset.get();
}

std::string AssetCatalogue::TypeNameOf(const Asset& asset) const { return registry_->TypeNameOf(asset); }

}  // namespace rh
