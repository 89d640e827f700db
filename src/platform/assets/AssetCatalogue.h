#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/assets/Asset.h"
#include "platform/assets/ContentFault.h"

namespace rh {

class ComponentRegistry;
class TemplateLibrary;

/// Every configuration asset of the run, by name. Asset files read
///   {"assets": [{"type": "GameEvent", "name": "OnRefreshEvent", ...fields}]}
/// with the types and field codecs of the component registry.
///
/// Loading is two passes so assets may name each other in any order and across files:
/// AddDocument creates every asset (names are unique across all files), then ResolveAll
/// loads the fields, when every name is known. Assets live as long as the catalogue.
class AssetCatalogue {
public:
    explicit AssetCatalogue(const ComponentRegistry& registry) : registry_(&registry) {}
    AssetCatalogue(const AssetCatalogue&) = delete;
    AssetCatalogue& operator=(const AssetCatalogue&) = delete;

    /// Asset fields may name templates; set before ResolveAll when they do.
    void SetTemplates(const TemplateLibrary* templates) { templates_ = templates; }

    /// Pass one for a file: checks its shape and creates its assets. `file` names it in faults.
    void AddDocument(const nlohmann::json& document, const std::string& file, ContentFaults& faults);
    void AddFile(const std::filesystem::path& path, const std::string& file, ContentFaults& faults);
    /// Pass two: loads the fields of every asset added since the last call.
    void ResolveAll(ContentFaults& faults);

    /// An asset made in code (tests, built-in defaults). False when the name is taken.
    bool Add(std::unique_ptr<Asset> asset);

    Asset* Find(std::string_view name) const;
    /// The asset of that name if it is a T (or derived), else nullptr.
    template <class T> T* Get(std::string_view name) const { return dynamic_cast<T*>(Find(name)); }
    /// The content type name of an asset ("GameEvent"), or "" for a type not registered.
    std::string TypeNameOf(const Asset& asset) const;
    std::size_t Size() const { return entries_.size(); }
    /// Every asset of type T (or derived), in the order they were added.
    template <class T> std::vector<T*> All() const {
        std::vector<T*> out;
        for (const auto& name : order_)
            if (auto* t = dynamic_cast<T*>(entries_.find(name)->second.asset.get())) out.push_back(t);
        return out;
    }

private:
    struct Entry {
        std::unique_ptr<Asset> asset;
        std::string file;
        std::string path;
        std::shared_ptr<nlohmann::json> fields;  // until loaded
        bool resolved = true;
    };

    const ComponentRegistry* registry_;
    const TemplateLibrary* templates_ = nullptr;
    std::map<std::string, Entry, std::less<>> entries_;
    std::vector<std::string> order_;
};

}  // namespace rh
