/*
 * Shows one building by reading its name term and sprite straight from the template's JSON, so no
 * building has to be instantiated. Setup stores which building it is and fills in pictures and
 * text, then Refresh sets the colours from the active profile. While enabled, the listener runs
 * Refresh again on its notifications, and Click hands the stored building to the ProgressWindow.
 */
#include "progression/BuildingThumbnail.h"

#include <nlohmann/json.hpp>

#include "persistence/Profile.h"
#include "platform/content/Template.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "progression/ProgressWindow.h"
#include "progression/ProgressionHost.h"
#include "sheet/VillageTheme.h"
#include "sheet/BuildingsElementsSet.h"
#include "shell/AppText.h"

namespace rh {

namespace {
// Returns the first component of that type on the node itself, not on its children, as a pointer
// into the template's JSON that is valid only as long as that JSON is.
const nlohmann::json* ComponentOf(const nlohmann::json& node, const char* type) {
    const auto components = node.find("components");
    if (components == node.end() || !components->is_array()) return nullptr;
    for (const auto& c : *components)
        if (c.is_object() && c.value("type", std::string()) == type) return &c;
    return nullptr;
}

// A missing field and one that is not a string both read as empty.
std::string Text(const nlohmann::json& node, const char* field) {
    const auto it = node.find(field);
    return it != node.end() && it->is_string() ? it->get<std::string>() : std::string();
}
}  // namespace

BuildingThumbnail::BuildingLook BuildingThumbnail::LookOf(const Template& buildingTemplate) {
    BuildingLook look;
    const nlohmann::json& node = buildingTemplate.Node();
    const nlohmann::json* controller = ComponentOf(node, "BuildingController");
    if (!controller) return look;
    look.nameTerm = Text(*controller, "BuildingName");
    const std::string picture = Text(*controller, "BuildingImage");
    const auto children = node.find("children");
    // The empty name must stop here: Text gives an empty string for a child without a name, so
    // such a child would otherwise match.
    if (picture.empty() || children == node.end() || !children->is_array()) return look;
    for (const auto& child : *children) {
        if (!child.is_object() || Text(child, "name") != picture) continue;
        if (const nlohmann::json* sprite = ComponentOf(child, "SpriteRenderer")) look.sprite = Text(*sprite, "sprite");
        // The first direct child with the name ends the search, even when it has no
        // SpriteRenderer; the sprite then stays empty.
        break;
    }
    return look;
}

void BuildingThumbnail::Setup(std::int32_t villageSetId, std::int32_t buildingNumber, const Template* buildingTemplate) {
    villageSetId_ = villageSetId;
    buildingNumber_ = buildingNumber;
    buildingTemplate_ = buildingTemplate;
    const BuildingsElementsSet* set = FindVillageSet(Service<ProgressionHost>(), villageSetId);
    // Without a set, a theme or a background name, the image keeps the sprite it already has.
    if (Background && set && set->Theme && !set->Theme->ThumbnailBackground.empty())
        Background->sprite = set->Theme->ThumbnailBackground;
    // A null template leaves picture and name as they were, and Click then does nothing; the
    // colours are still updated.
    if (buildingTemplate_) {
        const BuildingLook look = LookOf(*buildingTemplate_);
        if (BuildingAnimation) BuildingAnimation->sprite = look.sprite;
        if (BuildingName) BuildingName->SetText(AppText::Translate(GetEngine(), look.nameTerm));
    }
    Refresh();
}

void BuildingThumbnail::Refresh() {
    Profile* profile = ProfileListener::ActiveProfile(GetEngine());
    // The id is -1 until Setup, so a Refresh from OnEnable before that leaves the colours
    // untouched, as does a missing profile or progress record.
    const VillageSetProgress* progress = profile && villageSetId_ >= 0 ? profile->GetProgress(villageSetId_) : nullptr;
    if (!progress) return;
    const bool unlocked = progress->BuildingUnlocked(buildingNumber_);
    if (BuildingAnimation) BuildingAnimation->color = unlocked ? BuildingUnlockedColor : BuildingLockedColor;
    if (Background) Background->color = unlocked ? BackgroundUnlockedColor : BackgroundLockedColor;
}

void BuildingThumbnail::Click() {
    if (villageSetId_ < 0 || !buildingTemplate_) return;
    if (ProgressWindow* window = ProgressWindow::Instance(GetEngine()))
        window->ShowBuilding(villageSetId_, buildingNumber_, buildingTemplate_);
}

void BuildingThumbnail::OnEnable() {
    listener_.Listen(GetEngine(), [this] { Refresh(); });
    // Nothing is heard while disabled, since OnDisable stops the listener, so the colours are
    // brought up to date here.
    Refresh();
}

void BuildingThumbnail::OnDisable() { listener_.Stop(); }

}  // namespace rh
