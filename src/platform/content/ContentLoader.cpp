/*
 * Loads a content folder into the asset catalogue and the template library, and can check it by
 * building everything once. The check does its own load, so it takes a loader that has not loaded
 * yet. Its faults gather in one list through loading, building and the added checks, then lose
 * their duplicates and are printed as faults or warnings with an exit code.
 */
#include "platform/content/ContentLoader.h"

#include <ostream>
#include <set>

#include <nlohmann/json.hpp>

#include "platform/content/ContentFiles.h"
#include "platform/scene/Engine.h"

namespace rh {

ContentLoader::ContentLoader(const ComponentRegistry& registry)
    : registry_(&registry), assets_(registry), templates_(registry, assets_) {
    // The catalogue and the library need each other. The library gets the catalogue on
    // construction; the link back has to wait until the library exists.
    assets_.SetTemplates(&templates_);
}

void ContentLoader::Load(const std::filesystem::path& contentDir, ContentFaults& faults) {
    std::error_code ec;
    if (!std::filesystem::is_directory(contentDir, ec)) {
        faults.push_back({contentDir.string(), "", "the content folder does not exist"});
        return;
    }
    // For a folder "content", the file "content/assets/ui/a.json" shows as "assets/ui/a.json",
    // with forward slashes on every platform.
    auto shown = [&](const std::filesystem::path& p) { return p.lexically_relative(contentDir).generic_string(); };
    for (const auto& file : ContentJsonFiles(contentDir / "templates")) templates_.AddFile(file, shown(file), faults);
    for (const auto& file : ContentJsonFiles(contentDir / "assets")) assets_.AddFile(file, shown(file), faults);
    assets_.ResolveAll(faults);
    // The stem alone names the scene, so a file in a subfolder, "scenes/x/Main.json", is also
    // "Main".
    for (const auto& file : ContentJsonFiles(contentDir / "scenes"))
        templates_.AddSceneFile(file.stem().string(), file, shown(file), faults);
}

ContentFaults ContentLoader::CheckAll(const std::filesystem::path& contentDir) {
    ContentFaults found;
    Load(contentDir, found);
    {
        // The inner block destroys the engine and the copies built in it before the added checks
        // run.
        Engine engine;
        SceneObject& detached = engine.CreateObject("(content check)");
        // Switched off before anything is built beneath it.
        detached.SetActive(false);
        for (const Template* tmpl : templates_.All()) templates_.Instantiate(*tmpl, &detached, &found);
        for (const auto& scene : templates_.SceneNames()) templates_.LoadScene(scene, engine, &found, &detached);
    }
    for (const auto& check : checks_) check(contentDir, found);

    // A template embedded in several others reports its faults once.
    ContentFaults unique;
    std::set<std::string> seen;
    // Faults are the same when their full text is equal. The first one stays, which keeps the
    // order found.
    for (auto& f : found)
        if (seen.insert(f.ToString()).second) unique.push_back(std::move(f));
    return unique;
}

int RunContentCheck(ContentLoader& loader, const std::filesystem::path& contentDir, std::ostream& out) {
    ContentFaults faults;
    ContentFaults warnings;
    for (auto& f : loader.CheckAll(contentDir)) (f.warning ? warnings : faults).push_back(std::move(f));
    for (const auto& f : faults) out << f.ToString() << '\n';
    for (const auto& w : warnings) out << "warning: " << w.ToString() << '\n';
    // Any fault ends with the fault count and code 1; warnings are already printed by then but are
    // counted only in the "content ok" line.
    if (!faults.empty()) {
        out << faults.size() << (faults.size() == 1 ? " content fault\n" : " content faults\n");
        return 1;
    }
    out << "content ok: " << loader.Assets().Size() << " assets, " << loader.Templates().Size() << " templates, "
        << loader.Templates().SceneNames().size() << " scenes";
    if (!warnings.empty()) out << ", " << warnings.size() << (warnings.size() == 1 ? " warning" : " warnings");
    out << '\n';
    return 0;
}

}  // namespace rh
