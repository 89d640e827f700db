/*
 * Shows one named template over the current scene, filled with sample data. The surrounding layers
 * are instantiated first, so that the template can be parented to the popup layer and its code can
 * find the services it looks up. The component found on the built object then decides how it is
 * opened.
 */
#include "app/TemplatePreview.h"

#include "game/GameConfig.h"
#include "game/GameSummaryPopup.h"
#include "persistence/ProfilesManager.h"
#include "platform/content/TemplateLibrary.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "progression/BuildingUnlockPopup.h"
#include "progression/ProgressionHost.h"
#include "progression/VillageInfoWindow.h"
#include "sheet/BuildingsElementsSet.h"
#include "shell/PopupsManager.h"
#include "tutorial/MenuTutorialPrompt.h"

namespace rh {

namespace {
/// The layers the game's popups expect around them.
constexpr const char* kLayers[] = {"AppText", "GameConfig", "FadeLayer", "PopupsLayer"};
/// The results the summary preview shows: above the second star, below the high score.
constexpr std::int32_t kSampleScore = 64;
constexpr std::int32_t kSampleHighScore = 71;
/// The building the preview popup shows: the middle of the first row.
constexpr std::int32_t kSampleBuilding = 1;

/// The set the village windows show: the profile's first locked set, else its first.
std::int32_t PreviewVillageSet(Engine& engine) {
    // Without the service, an active profile, its data or any progress entry the answer is set 0;
    // the last check also keeps front() below from running on an empty list. With set 0 fully
    // unlocked and set 1 not, the result is 1.
    const ProfilesManager* profiles = engine.Services().Find<ProfilesManager>();
    const Profile* profile = profiles ? profiles->ActivePlayerProfile() : nullptr;
    if (!profile || !profile->Data() || profile->Data()->progressInfo.empty()) return 0;
    for (const VillageSetProgress& progress : profile->Data()->progressInfo)
        if (!progress.AllBuildingUnlocked()) return progress.VillageSetId;
    return profile->Data()->progressInfo.front().VillageSetId;
}
}  // namespace

bool ShowTemplatePreview(Engine& engine, const TemplateLibrary& templates, const std::string& name,
                         std::string* error) {
    // Checked before anything is created, so an unknown name leaves the scene untouched.
    if (!templates.Find(name)) {
        if (error) *error = "no template named '" + name + "'";
        return false;
    }
    SceneObject* layer = nullptr;
    for (const char* layerName : kLayers) {
        // A layer that is itself the one previewed is skipped, or it would be built twice; layers
        // the content lacks are skipped too.
        if (name == layerName || !templates.Find(layerName)) continue;
        SceneObject* made = templates.Instantiate(layerName, engine);
        if (made && made->GetComponent<PopupsManager>()) layer = made;
    }
    SceneObject* parent = layer;
    if (!parent) {
        // With no popup manager among the layers, a bare canvas root serves as the parent.
        parent = &engine.CreateObject("Preview");
        parent->AddComponent<Canvas>().sortingOrder = 50;
        parent->AddComponent<RectTransform>();
    }
    SceneObject* shown = templates.Instantiate(name, parent);
    // The layers and the parent made above stay in the engine on this failure.
    if (!shown) {
        if (error) *error = "template '" + name + "' could not be built";
        return false;
    }
    // The first match wins, so the windows that need sample data are tested before the general
    // Popup branch, which passes only empty arguments.
    if (auto* info = shown->GetComponent<VillageInfoWindow>()) {
        info->Show(PreviewVillageSet(engine));
    } else if (auto* preview = shown->GetComponent<BuildingUnlockPopup>()) {
        // The shown set's building in the middle of its first row.
        const std::int32_t setId = PreviewVillageSet(engine);
        const BuildingsElementsSet* set = FindVillageSet(engine.Services().Find<ProgressionHost>(), setId);
        // The element may be null when the set is not found, while the set id and building index
        // are still passed.
        preview->Setup(setId, kSampleBuilding, set ? set->GetElement(kSampleBuilding) : nullptr);
        preview->Show();
    } else if (auto* summary = shown->GetComponent<GameSummaryPopup>()) {
        const GameConfig* config = GameConfig::Instance(engine);
        // Stars come from the game's own thresholds when the config is present, else 2.
        summary->Activate(kSampleScore, kSampleHighScore, config ? config->GetStars(kSampleScore) : 2, {}, {});
    } else if (auto* prompt = shown->GetComponent<MenuTutorialPrompt>()) {
        prompt->Show(PreviewVillageSet(engine));
    } else if (auto* popup = shown->GetComponent<Popup>()) {
        // The manager is preferred; without one the popup is shown directly with a null first
        // argument.
        if (auto* manager = PopupsManager::Instance(engine))
            manager->ShowPopup(*shown, {}, {}, {}, {});
        else
            popup->Show(nullptr, {}, {}, {}, {});
    } else if (auto* manager = shown->GetComponent<PopupsManager>()) {
        // Reached when the previewed template is itself a popup layer: it has no content of its
        // own to open, so its turn-end confirmation is shown if set.
        if (manager->TurnEndConfirmationPopup) manager->ShowPopup(*manager->TurnEndConfirmationPopup, {}, {}, {}, {});
    }
    // A template matching none of the branches also counts as success and stays as it was built.
    return true;
}

}  // namespace rh
