/*
 * Cross-checks the names used in content against the sprite files and language tables that exist.
 * One recursive walk over the JSON fills a Named record, and the later steps compare it in both
 * directions: a name without a target is a fault at each place of use, a target without a name is
 * a warning. The walk therefore has to finish before any comparison starts. Findings are appended
 * to the caller's list and no finding ends the run, so one pass reports them all.
 */
#include "shell/ContentAudit.h"

#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/content/ContentFiles.h"
#include "platform/content/ContentLoader.h"
#include "platform/content/LoadContext.h"
#include "platform/i18n/LocalizationLoader.h"
#include "platform/i18n/LocalizationTable.h"
#include "platform/render/SvgSpriteCheck.h"
#include "platform/text/RichText.h"

namespace rh {

namespace {

using TypeField = std::pair<std::string_view, std::string_view>;

/// Fields whose text is a sprite name, by the content type that holds them.
const std::set<TypeField>& SpriteFields() {
    // Matching needs both type and field, so a "sprite" key under a type not listed here is
    // ignored. A new sprite field must be added here: otherwise a wrong name in it goes
    // unreported, and a sprite named only there is listed as unused.
    static const std::set<TypeField> kFields = {
        {"Image", "sprite"},
        {"SpriteRenderer", "sprite"},
        {"BridgeController", "BuiltSprite"},
        {"BridgeController", "UnbuiltSprite1"},
        {"BridgeController", "UnbuiltSprite2"},
        {"ConstructionBox", "VPCaptionGfxActive"},
        {"ConstructionBox", "VPCaptionGfxInactive"},
        {"DiceAppearance", "Faces"},
        {"DiceTableView", "ground"},
        {"FlashImage", "FlashMaterial"},
        {"Resource", "Icon"},
        {"Resource", "IconInactive"},
        {"Token", "SelectableIcon"},
        {"VillageTheme", "Background"},
        {"VillageTheme", "BuildingUIBackground"},
        {"VillageTheme", "ConstructionPatch"},
        {"VillageTheme", "RollerGroundMaterial"},
        {"VillageTheme", "RollerGroundFillMaterial"},
        {"VillageTheme", "ThumbnailBackground"},
    };
    return kFields;
}

/// Fields whose text is a term of the localisation table.
const std::set<TypeField>& TermFields() {
    // Works as SpriteFields does: a term field left out here has its terms neither checked nor
    // counted as used.
    static const std::set<TypeField> kFields = {
        {"AchievementsPanel", "DescriptionTerms"},
        {"AchievementsPanel", "TitleTerms"},
        {"BuildingController", "BuildingDescription"},
        {"BuildingController", "BuildingName"},
        {"BuildingsElementsSet", "Name"},
        {"GameConfig", "Title"},
        {"GameSummaryPopup", "HighScoreText"},
        {"GameSummaryPopup", "NewRecordText"},
        {"GameSummaryPopup", "ShareFailedText"},
        {"GameSummaryPopup", "ShareSavedText"},
        {"GameSummaryPopup", "ShareUnavailableText"},
        {"GameSummaryPopup", "SharingMessage"},
        {"GameSummaryPopup", "YourScoreText"},
        {"RollerCaption", "Term"},
        {"RollerController", "ButtonRerollLocalizedString"},
        {"TextSetter", "Term"},
        {"Token", "Description"},
        {"Token", "TokenName"},
        {"TokensSelectingPopup", "DescriptionTextMulti"},
        {"TokensSelectingPopup", "DescriptionTextSingle"},
        {"TutorialController", "Messages"},
    };
    return kFields;
}

/// Terms the game's code translates by name (defaults of term fields that content may leave
/// unset included): each must exist in every language, and none of them is unused.
const std::vector<std::string_view>& CodeTerms() {
    static const std::vector<std::string_view> kTerms = {
        "building_status_built",     "building_status_unbuilt", "building_status_working",
        "cloud_load_error",          "cloud_loaded_success",    "profile_broken_text",
        "profile_broken_title",      "resume_version_text",     "save_failed_disk_full",
        "save_failed_not_writable",  "achievement_earned",      "achievement_locked",
        "screenshot_failed_title",   "screenshot_saved_title",
    };
    return kTerms;
}

constexpr const char* kRequiredFiles[] = {"i18n/en.json", "scenes/Loading.json", "scenes/Main.json",
                                          "scenes/Gameplay.json"};
constexpr const char* kSchemeType = "BuildingShapeScheme";

// One place that names something: the file relative to the content folder and the JSON path inside
// it. Keeping every place lets a missing sprite used three times give three faults, each pointing
// at its own spot.
struct Use {
    std::string file;
    std::string path;
};

/// What the content files name, gathered in one walk.
struct Named {
    std::map<std::string, std::vector<Use>> sprites;
    std::map<std::string, std::vector<Use>> terms;
    /// Every text value anywhere (asset names are named by text).
    std::set<std::string> texts;
    /// Shape schemes by name, with where each is declared.
    std::map<std::string, Use> schemes;
};

// Recurses with the context a text needs to be judged: type is the nearest enclosing object's
// "type" and key the last object key passed. Arrays hand both on unchanged, so each element of a
// DiceAppearance's "Faces" array is still looked up as {DiceAppearance, Faces}, with its own index
// in the path.
void Collect(const nlohmann::json& value, const std::string& type, const std::string& key,
             const std::string& file, const std::string& path, Named& named) {
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        // Taken from every field, known or not, because the check for unused schemes accepts a
        // mention anywhere.
        named.texts.insert(text);
        // An empty text is an unset field, not a name to look up.
        if (text.empty()) return;
        const TypeField at{type, key};
        if (SpriteFields().contains(at)) named.sprites[text].push_back({file, path});
        if (TermFields().contains(at)) named.terms[text].push_back({file, path});
        return;
    }
    if (value.is_array()) {
        for (std::size_t i = 0; i < value.size(); ++i)
            Collect(value[i], type, key, file, JsonChild(path, i), named);
        return;
    }
    if (!value.is_object()) return;
    // An object without a text "type" keeps its owner's, so a "sprite" key in a plain object
    // nested inside an Image counts as {Image, sprite}. The type is settled before the members are
    // visited, so the order of keys does not matter.
    std::string inner = type;
    if (const auto t = value.find("type"); t != value.end() && t->is_string()) inner = t->get<std::string>();
    // emplace keeps the first declaration when two schemes share a name, so a warning points at
    // that one.
    if (inner == kSchemeType)
        if (const auto n = value.find("name"); n != value.end() && n->is_string())
            named.schemes.emplace(n->get<std::string>(), Use{file, path});
    for (auto it = value.begin(); it != value.end(); ++it) {
        // A scheme's own name does not name it.
        if (it.key() == "name" && inner == kSchemeType) continue;
        Collect(it.value(), inner, it.key(), file, JsonChild(path, it.key()), named);
    }
}

// Gives the path relative to the content folder with forward slashes, so faults read alike on
// every platform.
std::string Shown(const std::filesystem::path& file, const std::filesystem::path& contentDir) {
    return file.lexically_relative(contentDir).generic_string();
}

}  // namespace

void ContentAudit::Run(const std::filesystem::path& contentDir, ContentFaults& faults) {
    // With an error code the filesystem queries do not throw; a required path that cannot be
    // queried counts as missing.
    std::error_code ec;
    for (const char* required : kRequiredFiles)
        if (!std::filesystem::is_regular_file(contentDir / required, ec))
            faults.push_back({required, "", "missing: the game cannot start without this file"});

    // What content names. Files that do not parse are the loader's faults already.
    Named named;
    // The i18n folder stays out of the walk: its files define terms, and reading them here would
    // mix definitions with uses.
    for (const char* folder : {"assets", "templates", "scenes"}) {
        for (const auto& path : ContentJsonFiles(contentDir / folder)) {
            ContentFaults ignored;
            if (auto doc = ReadContentJson(path, Shown(path, contentDir), ignored))
                Collect(*doc, "", "", Shown(path, contentDir), "", named);
        }
    }

    // Sprites: every file usable, every name a file, every file named.
    const std::filesystem::path spriteDir = contentDir / "sprites";
    // Holds names without extension, as content writes them: "sprites/gold.svg" becomes "gold".
    // The scan does not enter subfolders.
    std::set<std::string> files;
    if (std::filesystem::is_directory(spriteDir, ec)) {
        // increment(ec) replaces ++, which could throw; on an error the loop ends and the names
        // read so far are kept.
        for (auto it = std::filesystem::directory_iterator(spriteDir, ec);
             !ec && it != std::filesystem::directory_iterator(); it.increment(ec))
            if (it->path().extension() == ".svg") files.insert(it->path().stem().string());
    }
    // Remembered so that an unusable file is reported once for its problem and not a second time
    // as unused. It stays in files, so the places that name it do not also report it as absent.
    std::set<std::string> broken;
    for (const auto& name : files) {
        const std::string problem = SvgSpriteCheck::Problem(spriteDir / (name + ".svg"));
        if (problem.empty()) continue;
        broken.insert(name);
        faults.push_back({"sprites/" + name + ".svg", "", problem});
    }
    for (const auto& [name, uses] : named.sprites) {
        if (files.contains(name)) continue;
        for (const auto& use : uses)
            faults.push_back(
                {use.file, use.path, "no sprite named '" + name + "' (sprites/" + name + ".svg)"});
    }
    // Inline sprites come from the markup's own list, not from a content field, so the loop above
    // cannot find them missing.
    for (const auto& name : RichText::SpriteNames())
        if (!files.contains(name))
            faults.push_back({"sprites/" + name + ".svg", "",
                              "missing: label markup shows it as the inline sprite '" + name + "'"});
    // A sprite counts as used when a sprite field or the label markup names it. The trailing true
    // makes the entry a warning.
    for (const auto& name : files) {
        const bool inline_ = RichText::IsInlineSprite(name);
        if (!named.sprites.contains(name) && !inline_ && !broken.contains(name))
            faults.push_back({"sprites/" + name + ".svg", "", "unused: nothing names this sprite", true});
    }

    // Terms: in every language, and every language complete. The loader's own faults are
    // reported by the localisation check; here only what the table holds counts.
    LocalizationTable table;
    (void)LocalizationLoader::LoadFolder(table, contentDir / "i18n");
    const auto& languages = table.Languages();
    // True when at least one language holds the term. A term known to some languages but not
    // others passes here and is left to the completeness loop below: if en has it and fr lacks it,
    // only fr is reported.
    auto inSome = [&](std::string_view term) {
        for (const auto& l : languages)
            if (const auto* terms = table.TermsOf(l.code); terms && terms->contains(term)) return true;
        return false;
    };
    // With no language loaded every term would be reported, burying the real cause under its
    // consequences.
    if (!languages.empty()) {
        for (const auto& [term, uses] : named.terms)
            if (!inSome(term))
                for (const auto& use : uses)
                    faults.push_back({use.file, use.path, "no language has the term '" + term + "'"});
        // Code terms have no place of use in content, so their faults are filed under the table's
        // first language.
        const std::string fallback = "i18n/" + languages.front().code + ".json";
        for (const auto term : CodeTerms())
            if (!inSome(term))
                faults.push_back(
                    {fallback, "/terms",
                     "no language has the term '" + std::string(term) + "' that the game translates"});
    }
    // Compares each language with each other one. With en, de and fr, a term that en and de hold
    // but fr lacks gives two faults for the fr file, one naming each holder.
    for (const auto& l : languages) {
        const auto* own = table.TermsOf(l.code);
        const std::string file = "i18n/" + l.code + ".json";
        for (const auto& other : languages) {
            if (other.code == l.code) continue;
            for (const auto& [term, text] : *table.TermsOf(other.code))
                if (!own || !own->contains(term))
                    faults.push_back(
                        {file, "/terms", "the term '" + term + "' of " + other.code + " is missing"});
        }
    }
    // The union of what content and code name; a term in neither is unused.
    std::set<std::string> used;
    for (const auto& [term, uses] : named.terms) used.insert(term);
    for (const auto term : CodeTerms()) used.insert(std::string(term));
    // Looking at the first language is enough: a term found only in another one has already been
    // reported as missing from the first.
    if (!languages.empty())
        if (const auto* terms = table.TermsOf(languages.front().code))
            for (const auto& [term, text] : *terms)
                if (!used.contains(term))
                    faults.push_back({"i18n/" + languages.front().code + ".json", JsonChild("/terms", term),
                                      "unused: nothing names this term", true});

    // Shape schemes nothing names.
    for (const auto& [name, at] : named.schemes)
        if (!named.texts.contains(name))
            faults.push_back({at.file, at.path, "unused: nothing names the scheme '" + name + "'", true});
}

// Run is static and keeps no state between calls, so the loader can hold the bare function with no
// object to keep alive.
void ContentAudit::AddTo(ContentLoader& loader) { loader.AddCheck(&ContentAudit::Run); }

}  // namespace rh
