#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "platform/assets/AssetCatalogue.h"
#include "platform/assets/ContentFault.h"
#include "platform/content/TemplateLibrary.h"

namespace rh {

class ComponentRegistry;

/// Loads a content folder: assets/*.json, templates/*.json and scenes/*.json (a scene is named
/// after its file, "scenes/Main.json" is "Main"). File names in faults are relative to the
/// folder. One loader loads one folder once.
class ContentLoader {
public:
    explicit ContentLoader(const ComponentRegistry& registry);

    /// Order: template names first (assets may name templates), then every asset file before
    /// any asset's fields (assets may name each other across files), then scenes.
    void Load(const std::filesystem::path& contentDir, ContentFaults& faults);

    AssetCatalogue& Assets() { return assets_; }
    const TemplateLibrary& Templates() const { return templates_; }
    TemplateLibrary& Templates() { return templates_; }

    /// A further validation for --check-content: other loaders of the content folder (the
    /// localisation tables) report their faults through here, with file names relative to it.
    using Check = std::function<void(const std::filesystem::path& contentDir, ContentFaults& faults)>;
    void AddCheck(Check check) { checks_.push_back(std::move(check)); }

    /// Load, then build every template and scene once under a detached inactive root so every
    /// path, asset name and action resolves, then run the added checks. Faults come once each,
    /// in the order found. The copies are built in an engine of their own and freed.
    ContentFaults CheckAll(const std::filesystem::path& contentDir);

private:
    const ComponentRegistry* registry_;
    AssetCatalogue assets_;
    TemplateLibrary templates_;
    std::vector<Check> checks_;
};

/// The --check-content mode: one line per fault ("FILE: JSON-PATH: reason") to `out`, then one
/// per warning ("warning: FILE: JSON-PATH: reason"), then a one-line summary. Returns the exit
/// code: 0 with no fault (warnings alone pass), 1 with any.
int RunContentCheck(ContentLoader& loader, const std::filesystem::path& contentDir, std::ostream& out);

}  // namespace rh
