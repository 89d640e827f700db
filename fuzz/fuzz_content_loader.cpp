// Arbitrary bytes as one content document, loaded as the game loads its folder: the parts
// named "assets", "templates" and "objects" (a scene) go to the asset catalogue, the template
// library and the scene loader; then every template is built and the scene loaded under an
// inactive root, as --check-content does. Any fault may be reported; nothing may crash, hang,
// leak or ask for memory beyond the content bounds.
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string_view>

#include "platform/assets/AssetCatalogue.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/EngineTypes.h"
#include "platform/content/TemplateLibrary.h"
#include "platform/scene/Engine.h"
#include "game/GameTypes.h"

namespace {

const rh::ComponentRegistry& Registry() {
    static const rh::ComponentRegistry* registry = [] {
        auto* r = new rh::ComponentRegistry();
        rh::RegisterEngineTypes(*r);
        rh::RegisterGameTypes(*r);
        return r;
    }();
    return *registry;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const nlohmann::json document = nlohmann::json::parse(bytes, nullptr, false);
    if (document.is_discarded() || !document.is_object()) return 0;

    rh::ContentFaults faults;
    rh::AssetCatalogue assets(Registry());
    rh::TemplateLibrary templates(Registry(), assets);
    assets.SetTemplates(&templates);
    auto part = [&](const char* key) {
        nlohmann::json one = nlohmann::json::object();
        one[key] = document.at(key);
        return one;
    };
    if (document.contains("templates"))
        templates.AddDocument(part("templates"), "templates/fuzz.json", faults);
    if (document.contains("assets")) assets.AddDocument(part("assets"), "assets/fuzz.json", faults);
    assets.ResolveAll(faults);
    if (document.contains("objects"))
        templates.AddSceneDocument("Fuzz", part("objects"), "scenes/Fuzz.json", faults);

    rh::Engine engine;
    rh::SceneObject& detached = engine.CreateObject("(fuzz)");
    detached.SetActive(false);
    for (const rh::Template* tmpl : templates.All()) templates.Instantiate(*tmpl, &detached, &faults);
    for (const auto& scene : templates.SceneNames()) templates.LoadScene(scene, engine, &faults, &detached);
    return 0;
}
