/*
 * Damages a copy of the shipped content, runs the content check on it and searches the report for
 * the expected lines. The first test goes through a table of faults, with a new copy for each, so
 * that one case's damage cannot show up in another's report. The second adds content that nothing
 * uses and accepts nothing but warnings. The paths refer to the shipped files by name and array
 * position, so reordering those files means updating the paths here.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ShippedContentCopy.h"

namespace rh {
namespace {

// Well formed and with a size, so the spare sprite gives no fault of its own and only its being
// unused is reported.
constexpr const char* kGoodSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect width="8" height="8"/></svg>)";

// One way to damage the content, and what the report must then say.
struct AuditCase {
    const char* what;
    // Runs once, on a new copy, before the check.
    std::function<void(const test::ShippedContentCopy&)> change;
    /// A line of the check's output must start with this ("FILE: JSON-PATH: reason" or a part).
    const char* line;
    /// And the output holds this, when set.
    const char* also = nullptr;
};

// Each fault that breaks the game is named by its file and JSON path, and is a fault (the
// check exits 1), not a warning; what nothing uses is only a warning.
TEST(ContentAudit, FaultsThatBreakTheGameAreNamedWithFileAndPath) {
    // A missing sprite can be reported where it is used: for bridge.svg the line is in the
    // template that names it. That case gives only the start of the path and leaves the sprite's
    // name to `also`.
    const AuditCase cases[] = {
        {"broken SVG", [](auto& c) { c.Write("sprites/apple.svg", "<svg width=\"8\" height=\"8\"><path"); },
         "sprites/apple.svg: /: broken SVG"},
        {"empty SVG", [](auto& c) { c.Write("sprites/wood.svg", ""); },
         "sprites/wood.svg: /: the file is empty"},
        {"not an SVG", [](auto& c) { c.Write("sprites/gold.svg", "<html/>"); },
         "sprites/gold.svg: /: not an SVG: the root element is <html>"},
        {"an SVG of no size", [](auto& c) { c.Write("sprites/stone.svg", "<svg width=\"100%\"/>"); },
         "sprites/stone.svg: /: the <svg> has no size"},
        {"missing SVG", [](auto& c) { c.Remove("sprites/bridge.svg"); }, "templates/Sheet.json: /templates/",
         "no sprite named 'bridge' (sprites/bridge.svg)"},
        {"unknown sprite name", [](auto& c) { c.Patch("assets/resources.json", "/assets/0/Icon", "aple"); },
         "assets/resources.json: /assets/0/Icon: no sprite named 'aple' (sprites/aple.svg)"},
        {"missing inline sprite", [](auto& c) { c.Remove("sprites/vp.svg"); },
         "sprites/vp.svg: /: missing: label markup shows it as the inline sprite 'vp'"},
        {"term missing from one language",
         [](auto& c) {
             // Only the French file loses the term. English still has it, so the fault falls on
             // fr.json.
             std::ifstream in(c.Dir() / "i18n/fr.json");
             nlohmann::json doc = nlohmann::json::parse(in);
             doc["terms"].erase("token_ally_name");
             c.Write("i18n/fr.json", doc.dump(1));
         },
         "i18n/fr.json: /terms: the term 'token_ally_name' of en is missing"},
        {"term missing from both",
         [](auto& c) {
             // The misspelt term is in neither language, so the fault lies with the label that
             // asks for it and not with a language file.
             c.Patch("templates/GameSummaryPopup.json", "/templates/0/children/1/components/2/Term",
                     "summary_titel");
         },
         "templates/GameSummaryPopup.json: /templates/0/children/1/components/2/Term: no language has the "
         "term "
         "'summary_titel'"},
        {"missing English", [](auto& c) { c.Remove("i18n/en.json"); }, "i18n/en.json: /: missing"},
        {"missing start scene", [](auto& c) { c.Remove("scenes/Main.json"); },
         "scenes/Main.json: /: missing"},
        {"missing game scene", [](auto& c) { c.Remove("scenes/Gameplay.json"); },
         "scenes/Gameplay.json: /: missing"},
        {"negative cells",
         [](auto& c) {
             // Only the first number is out of range, so the expected path ends in /0, its index
             // in the pair.
             c.Patch("assets/village.json", "/assets/1/cells", {-3, 2});
         },
         "assets/village.json: /assets/1/cells/0: must be 0..32, found -3"},
        {"a die with no faces",
         [](auto& c) { c.Patch("assets/dice.json", "/assets/0/Faces", nlohmann::json::array()); },
         "assets/dice.json: /assets/0/Faces: a die with no faces"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::ShippedContentCopy content;
        c.change(content);
        const std::string out = content.Check();
        // The newline put before both strings makes the match start at the beginning of a line,
        // the first line included. A line reading "warning: sprites/..." therefore does not count
        // as the fault "sprites/...".
        EXPECT_NE(("\n" + out).find(std::string("\n") + c.line), std::string::npos) << out;
        // This may stand anywhere in the output, not just on the line matched above.
        if (c.also) {
            EXPECT_NE(out.find(c.also), std::string::npos) << out;
        }
    }
}

TEST(ContentAudit, UnusedContentIsOnlyAWarning) {
    test::ShippedContentCopy content;
    content.Write("sprites/spare.svg", kGoodSvg);
    // In a JSON Pointer, "-" means the place after the last element, so this appends and leaves
    // the existing indices as they were.
    content.Patch("assets/shapes.json", "/assets/-",
                  {{"type", "BuildingShapeScheme"}, {"name", "Scheme_Spare"}, {"Rows", {"XX"}}});
    {
        // The term goes into both languages, since one that only English has would be a fault in
        // fr.json and no mere warning.
        std::ifstream in(content.Dir() / "i18n/en.json");
        nlohmann::json en = nlohmann::json::parse(in);
        en["terms"]["spare_term"] = "Spare";
        content.Write("i18n/en.json", en.dump(1));
        std::ifstream inFr(content.Dir() / "i18n/fr.json");
        nlohmann::json fr = nlohmann::json::parse(inFr);
        fr["terms"]["spare_term"] = "De rechange";
        content.Write("i18n/fr.json", fr.dump(1));
    }
    const std::string out = content.Check();
    EXPECT_NE(out.find("warning: sprites/spare.svg: /: unused: nothing names this sprite\n"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("warning: i18n/en.json: /terms/spare_term: unused"), std::string::npos) << out;
    // The index is left out because it depends on how many assets the file already holds; the
    // scheme's name is looked for on its own.
    EXPECT_NE(out.find("warning: assets/shapes.json: /assets/"), std::string::npos) << out;
    EXPECT_NE(out.find("nothing names the scheme 'Scheme_Spare'"), std::string::npos) << out;
    // Nothing but warnings: the check still passes.
    for (std::size_t at = 0, next = 0; at < out.size(); at = next + 1) {
        // `at` is the start of a line and `next` its newline; the walk relies on the last line
        // ending in a newline too.
        next = out.find('\n', at);
        EXPECT_EQ(out.compare(at, 9, "warning: "), 0) << out.substr(at, next - at);
    }
}

}  // namespace
}  // namespace rh
