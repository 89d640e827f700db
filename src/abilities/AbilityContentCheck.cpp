/*
 * Reads every JSON file directly in the content's templates folder and reports building abilities
 * that are set up so they could not work. Run walks the files and hands each entry of their
 * "templates" arrays to CheckObject, which looks up the object's components in the Kinds table and
 * then goes down into its children. CheckRecipe adds a closer look for the two abilities that
 * spend a fixed recipe. Nothing is changed or thrown out here: each finding is appended to the
 * caller's fault list with file, JSON path and message.
 */
#include "abilities/AbilityContentCheck.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/content/ContentLoader.h"

namespace rh {

namespace {

// One row of the table: what CheckObject demands of a component of that type.
struct Kind {
    /// Parameters without which the ability or content does nothing sensible.
    std::vector<const char*> required;
    /// The stage of a modal ability ("" for the others and for contents).
    const char* stage;
    // False for popup contents, which are checked for their parameters only and skip the building
    // and stage rules.
    bool isAbility;
};

// Built on the first call and shared afterwards. The key must equal the component's "type" text
// exactly, and a type without a row is passed over in silence, so a new ability is checked only
// once it is listed here.
const std::map<std::string, Kind>& Kinds() {
    static const std::map<std::string, Kind> kinds = {
        {"AbilityResourceGain", {{"BonusContainer"}, "", true}},
        {"PayToRerollNumberOfDiceAbility", {{"ResourceToPay"}, "post-roll", true}},
        {"RerollWorkerDieIfNumberWasRolledAbility", {{"RolledDiceNumbers"}, "post-roll", true}},
        {"Trade2SameResourceDiceResultsAbility", {{"BonusContainer"}, "post-roll", true}},
        {"RerollNumberOfResourceDiceWithResultAbility", {{}, "post-roll", true}},
        {"RerollResourceNumberOfTimesAbility", {{}, "post-roll", true}},
        {"TriggerIfResourceIsRolledPostRollAbility", {{"TriggerWhenResourceIsRolled"}, "post-roll", true}},
        {"BarracksAbility", {{}, "post-roll", true}},
        {"RiceCollectorAbility", {{"PairOfResource"}, "", true}},
        {"GainPeonsWhenDifferentResourcesHarvestedAbility", {{}, "", true}},
        {"GainVPWhenDifferentResourcesHarvestedAbility", {{}, "", true}},
        {"ColossusAbility", {{"TestedResource"}, "", true}},
        {"SculptorsWorkshopAbility", {{"TestedResource"}, "", true}},
        {"GiftsForThePharaohAbility", {{}, "", true}},
        {"HarvestAtLeastNumberOfTimesToGainResourceAbility", {{"BonusContainer"}, "", true}},
        {"GainVPWhenNumberOfConstructionBoxesAreCrossedAbility", {{}, "", true}},
        {"SpendResourcesToGainVPAbility", {{"ResourcesCounters", "ResourcesToSpend"}, "", true}},
        {"SpendResourcesToGainVPLimitedTimesAbility", {{"ResourcesCounters", "ResourcesToSpend"}, "", true}},
        {"SpendDifferentResourcesToGainVPAbility", {{"ResourcesCounters"}, "", true}},
        {"ConstructionDiscountAbility", {{"DiscountContainer"}, "", true}},
        // The rewards act only on the event they listen to.
        {"CherryGreenwoodAbility", {{"Event", "ResourceToTest"}, "", true}},
        {"GainResourceAndVPWhenAllResourceDiceSameAbility", {{"Event", "ResourceAward"}, "", true}},
        {"GainResourceWhenAllResourceDiceDifferentAbility", {{"Event", "Award"}, "", true}},
        {"GainVPWhenAllResourceDiceDifferentAbility", {{"Event"}, "", true}},
        {"PeonsGainIf2SameDiceAbility", {{"Event"}, "", true}},
        {"SettlersAbility", {{"Event"}, "", true}},
        {"GainRewardWhenWorkerDieShowsResultAbility", {{"Event", "RolledDiceNumbers"}, "", true}},
        {"AtlantanAcademyAbility", {{"Event"}, "", true}},
        {"FoodFestivalAbility", {{"Event"}, "", true}},
        {"ToolshopAbility", {{"Event"}, "", true}},
        {"GainVPWhenAllStorageBoxesUsedAbility", {{"Event"}, "", true}},
        {"GainVPForEachBlueprintUsedAbility", {{"Event"}, "", true}},
        {"GainVPForEachImperialSpaceAbility", {{"Event"}, "", true}},
        {"GainVPWhenFieldFullyHarvestedAbility", {{"Event"}, "", true}},
        {"CityOfSacredGroundAbility", {{"Event"}, "", true}},
        {"ResearchersAbility", {{"Event"}, "", true}},
        {"MythicTreeContent", {{"ResourceToTrade", "ItemsSelectorMulti", "ButtonTrade", "ButtonsSection"}, "", false}},
        {"GenericTextAndSelectableDiceContent", {{"ItemsSelectorMulti", "ButtonExecute", "ButtonsSection"}, "", false}},
        {"RerollNumberOfResourceDiceWithResultContent", {{"ItemsSelectorMulti", "ButtonReroll", "ButtonsSection"}, "", false}},
        {"RerollResourceNumberOfTimesContent", {{"ItemsSelector", "ButtonReroll", "ButtonsSection"}, "", false}},
    };
    return kinds;
}

/// A recipe ability finds each counter's recipe entry by the resource's name: a counter the
/// recipe does not ask for (or asks 0 of) would keep the ability from ever paying.
void CheckRecipe(const nlohmann::json& c, const std::string& type, const std::string& file, const std::string& at,
                 ContentFaults& faults) {
    // Example: counters for Wood and Rice with a recipe of Wood 2 and Rice 0 give one fault, at
    // ResourcesCounters/1.
    const auto counters = c.find("ResourcesCounters");
    const auto recipe = c.find("ResourcesToSpend");
    // A missing list ends the check without a fault here, since both lists are required in the
    // Kinds table and CheckObject has already reported it.
    if (counters == c.end() || !counters->is_array() || recipe == c.end() || !recipe->is_array()) return;
    // The loop below has nothing to visit for an empty list, so this case needs its own report.
    if (counters->empty()) faults.push_back({file, at + "/ResourcesCounters", type + " counts nothing"});
    for (std::size_t k = 0; k < counters->size(); ++k) {
        const auto& counter = (*counters)[k];
        // A counter without a resource name cannot be matched to the recipe, so it is skipped
        // rather than reported as not asked for.
        if (!counter.is_object() || !counter.contains("Resource") || !counter.at("Resource").is_string()) continue;
        const std::string resource = counter.at("Resource").get<std::string>();
        bool asked = false;
        for (const auto& entry : *recipe)
            if (entry.is_object() && entry.value("Resource", "") == resource && entry.value("Quantity", 0) > 0) asked = true;
        if (!asked)
            faults.push_back({file, at + "/ResourcesCounters/" + std::to_string(k),
                              type + " counts " + resource + ", which its ResourcesToSpend does not ask for"});
    }
}

// Calls itself for children, so the path grows with depth, for example
// /templates/0/children/2/components/1.
void CheckObject(const nlohmann::json& object, const std::string& file, const std::string& path, ContentFaults& faults) {
    if (!object.is_object()) return;
    const auto components = object.find("components");
    if (components != object.end() && components->is_array()) {
        // Found in a pass of its own because the BuildingController may stand after the ability in
        // the components list.
        bool hasBuilding = false;
        for (const auto& c : *components)
            if (c.is_object() && c.value("type", "") == "BuildingController") hasBuilding = true;
        // Belongs to this one object: abilities of the same stage on a parent and on its child do
        // not clash.
        std::map<std::string, std::string> stages;  // stage -> first ability of it
        for (std::size_t k = 0; k < components->size(); ++k) {
            const auto& c = (*components)[k];
            if (!c.is_object()) continue;
            const std::string type = c.value("type", "");
            const auto kind = Kinds().find(type);
            if (kind == Kinds().end()) continue;
            const std::string at = path + "/components/" + std::to_string(k);
            // A parameter set to null counts as missing, while an empty string or list passes this
            // test.
            for (const char* field : kind->second.required)
                if (!c.contains(field) || c.at(field).is_null())
                    faults.push_back({file, at, type + " needs its parameter " + field});
            if (type == "SpendResourcesToGainVPAbility" || type == "SpendResourcesToGainVPLimitedTimesAbility")
                CheckRecipe(c, type, file, at, faults);
            // Past this point the rules concern abilities only.
            if (!kind->second.isAbility) continue;
            if (!hasBuilding) faults.push_back({file, at, type + " is not next to a BuildingController"});
            const std::string stage = kind->second.stage;
            // Abilities without a stage are not modal, so a building may hold several of them.
            if (stage.empty()) continue;
            // The first ability in component order keeps the stage and later ones are reported
            // against it. With BarracksAbility followed by Trade2SameResourceDiceResultsAbility,
            // the second gets the fault and the message names BarracksAbility.
            if (auto first = stages.find(stage); first != stages.end())
                faults.push_back({file, at, type + " is never offered: the building's " + stage + " ability is its " +
                                                first->second});
            else
                stages.emplace(stage, type);
        }
    }
    // Children are visited even when this object has no components of its own.
    const auto children = object.find("children");
    if (children != object.end() && children->is_array())
        for (std::size_t k = 0; k < children->size(); ++k)
            CheckObject((*children)[k], file, path + "/children/" + std::to_string(k), faults);
}

}  // namespace

void AbilityContentCheck::Run(const std::filesystem::path& contentDir, ContentFaults& faults) {
    const std::filesystem::path folder = contentDir / "templates";
    // With the error code passed in, a folder that is absent gives false instead of an exception,
    // and content without templates yields no faults.
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) return;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    // Directory order is unspecified, so sorting keeps the faults in the same order from run to
    // run.
    std::sort(files.begin(), files.end());
    for (const auto& path : files) {
        std::ifstream in(path, std::ios::binary);
        // A file that does not parse is the loader's fault, reported there.
        const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
        // The parse is told not to throw; a broken file comes back as a discarded value and the
        // loop moves on to the next one.
        if (doc.is_discarded() || !doc.is_object()) continue;
        const auto templates = doc.find("templates");
        if (templates == doc.end() || !templates->is_array()) continue;
        // Faults name the file relative to the content folder, with a forward slash on every
        // platform.
        const std::string file = "templates/" + path.filename().string();
        for (std::size_t k = 0; k < templates->size(); ++k)
            CheckObject((*templates)[k], file, "/templates/" + std::to_string(k), faults);
    }
}

// Run is static and keeps no state, so the loader needs only its address and no checker object has
// to stay alive.
void AbilityContentCheck::AddTo(ContentLoader& loader) { loader.AddCheck(&AbilityContentCheck::Run); }

}  // namespace rh
