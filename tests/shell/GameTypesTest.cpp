/*
 * Runs the content check with the engine's and the game's types registered. The shipped content
 * must pass as it stands; then single values are pushed out of bounds in a new copy, and the
 * report must name the place and the reason. That Check returns at all is part of the second test,
 * since an unchecked size could end the run in a failed allocation.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "platform/content/ComponentRegistry.h"
#include "platform/content/ContentLoader.h"
#include "platform/content/EngineTypes.h"
#include "shell/ContentAudit.h"
#include "game/GameTypes.h"
#include "ShippedContentCopy.h"

namespace rh {
namespace {

// The shipped content names engine and game types alike (the start panel, the camera fit).
TEST(GameTypes, ShippedContentPassesTheCheck) {
    ComponentRegistry registry;
    RegisterEngineTypes(registry);
    RegisterGameTypes(registry);
    ContentLoader loader(registry);
    // Added before the check runs, so that the audit's findings count towards its result as well.
    ContentAudit::AddTo(loader);
    std::ostringstream out;
    // 0 means no faults; the report is printed only if the test fails.
    EXPECT_EQ(RunContentCheck(loader, ROLLHAVEN_TEST_CONTENT, out), 0) << out.str();
}

// A value to put at one place in one file, and part of the reason it must be refused. The file and
// pointer serve twice: to make the change and to find it in the report.
struct BoundCase {
    const char* file;
    const char* pointer;
    // JSON, so that one table can hold numbers, pairs and whole lists.
    nlohmann::json value;
    const char* reason;
};

// Every value that sizes a table or a loop keeps to a bound: beyond it (or below zero) it is
// a fault at its own place, and loading goes on instead of aborting on a huge allocation.
TEST(GameTypes, SizesAndCountsOutOfBoundsAreContentFaults) {
    // Where a list has several numbers, the rest are mostly in range, so the reason points at the
    // bad one: in {3, -2} only -2 is refused. {3} is a list that is too short, a different fault
    // from a number out of range. The 33 empty elements are one more than the 32 columns allowed.
    const BoundCase cases[] = {
        {"assets/village.json", "/assets/1/cells", {100000, 100000}, "must be 0..32, found 100000"},
        {"assets/village.json", "/assets/1/cells", {3, -2}, "must be 0..32, found -2"},
        {"assets/village.json", "/assets/1/cells", {3}, "expected 2 integers, found 1"},
        {"assets/sheet.json", "/assets/1/cells", {2147483647, 1}, "must be 0..32"},
        {"assets/sheet.json", "/assets/1/Elements", nlohmann::json::array({{}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {},
                                                                           {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {},
                                                                           {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}}),
         "at most 32 columns, found 33"},
        {"templates/Shapes.json", "/templates/1/components/0/cells", {100000, 100000}, "must be 0..32"},
        {"templates/Shapes.json", "/templates/10/components/1/columns", 1000000000, "must be 0..64"},
        {"scenes/Gameplay.json", "/objects/0/components/0/RoundsTotal", 1000000, "must be 1..100"},
        {"scenes/Gameplay.json", "/objects/0/components/0/RoundsTotal", 0, "must be 1..100"},
        {"scenes/Gameplay.json", "/objects/0/components/0/DicesResourceNumber", 100000, "must be 0..12"},
        {"scenes/Gameplay.json", "/objects/0/components/0/TokensOnTableNumber", -1, "must be 0..12"},
        {"templates/Dice.json", "/templates/0/components/0/ResultQuantities", {1, 1, 1, 1, 1, 100000000},
         "must be 0..99"},
        {"templates/Dice.json", "/templates/0/components/1/Results", {1, 2, 3}, "expected 6 integers, found 3"},
        {"templates/Dice.json", "/templates/4/children/3/children/0/components/1/fontSize", 1e9, "must be 0.0..512.0"},
        {"templates/Sheet.json", "/templates/2/children/2/components/0/Peons", 1000000000, "must be 0..99"},
        {"templates/Village.json", "/templates/9/children/6/children/1/children/4/children/1/components/1/Quantity",
         -5, "must be 0..99"},
        {"templates/Tokens.json", "/templates/8/components/1/AwardQuantity", 2000000000, "must be 0..99"},
        {"templates/Village.json", "/templates/9/children/6/children/1/components/1/Tier", 100000, "must be 0..16"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.file) + c.pointer + " = " + c.value.dump());
        test::ShippedContentCopy content;
        // The only change to this copy, so the faults found come from this value.
        content.Patch(c.file, c.pointer, c.value);
        const std::string faults = content.Check();
        // Place and reason are searched for separately because an index can stand between them: a
        // bad first cell is reported at /assets/1/cells/0, which still begins with the pointer
        // patched here.
        EXPECT_NE(faults.find(std::string(c.file) + ": " + c.pointer), std::string::npos) << faults;
        EXPECT_NE(faults.find(c.reason), std::string::npos) << faults;
    }
}

}  // namespace
}  // namespace rh
