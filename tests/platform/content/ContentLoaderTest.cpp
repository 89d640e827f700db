/*
 * Runs the content loader over small folders written to disk and checks the faults it reports, the
 * summary it prints and the scenes it builds. Most tests write JSON files through TempContent,
 * register the test types, then either run the whole content check for its exit value and text or
 * load the folder and build a scene in an engine. The last test uses the same temp folder to check
 * where content is searched for.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/content/ContentLoader.h"
#include "platform/content/ContentLocator.h"
#include "platform/scene/Engine.h"
#include <unistd.h>
#include "ContentTestTypes.h"

namespace rh {
namespace {

using namespace testing_content;

/// A content folder in the temp directory, removed afterwards.
class TempContent {
public:
    TempContent() {
        // current_test_info is null when no test is running, so a TempContent must be created
        // inside a test body.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The test name and process id keep tests that run at the same time in separate processes
        // out of each other's folders.
        dir_ = std::filesystem::temp_directory_path() /
               ("rollhaven-content-" + std::string(info->name()) + "-" + std::to_string(::getpid()));
        // Clears what an interrupted run with the same name and id may have left, since stray
        // files would be loaded as content.
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    ~TempContent() { std::filesystem::remove_all(dir_); }
    void Write(const std::string& file, const std::string& text) const {
        // An ofstream does not create folders, so the parents of a name such as "templates/t.json"
        // are made first.
        std::filesystem::create_directories((dir_ / file).parent_path());
        // The stream is a temporary that closes at the end of the statement, so the text is in the
        // file before a loader opens it.
        std::ofstream(dir_ / file) << text;
    }
    const std::filesystem::path& Dir() const { return dir_; }

private:
    std::filesystem::path dir_;
};

// Written beside every fault case, so it must be free of faults itself. The cases rely on both
// names: OnRefresh is the near miss for a misspelled reference, and Plain is the asset of the
// wrong type and the name that gets duplicated.
constexpr const char* kGoodAssets = R"({"assets": [{"type": "Signalled", "name": "OnRefresh"},
                                                   {"type": "Other", "name": "Plain"}]})";

// One broken file and the line it must produce. The prefix pins the file and the JSON path
// exactly, while reasonPart is only a piece of the message, so the wording around it may change.
struct FaultCase {
    const char* what;
    const char* file;
    const char* text;
    const char* expectedPrefix;  // "FILE: JSON-PATH: "
    const char* reasonPart;
};

TEST(ContentLoader, EveryFaultKindIsReportedWithFileAndJsonPath) {
    // Each text holds one mistake. Paths count array entries from 0, so the string in "Values":
    // [1, "two"] is reported at /Values/1, and a file that does not parse is reported at the root,
    // "/". The duplicate name is expected in assets/more.json, which requires assets/base.json to
    // be read before it.
    const FaultCase cases[] = {
        {"broken JSON", "templates/broken.json", R"({"templates": [)", "templates/broken.json: /: ", "broken JSON"},
        {"unknown component type", "templates/t.json",
         R"({"templates": [{"name": "T", "components": [{"type": "Countr"}]}]})",
         "templates/t.json: /templates/0/components/0/type: ", "unknown component type 'Countr'"},
        {"unknown asset type", "assets/more.json", R"({"assets": [{"type": "Nope", "name": "X"}]})",
         "assets/more.json: /assets/0/type: ", "unknown asset type 'Nope'"},
        {"unknown field", "templates/t.json",
         R"({"templates": [{"name": "T", "components": [{"type": "Counter", "Cuont": 1}]}]})",
         "templates/t.json: /templates/0/components/0/Cuont: ", "unknown field 'Cuont' of Counter"},
        {"unknown asset field", "assets/more.json", R"({"assets": [{"type": "Signalled", "name": "X", "Prio": 1}]})",
         "assets/more.json: /assets/0/Prio: ", "unknown field 'Prio'"},
        {"wrong kind", "templates/t.json",
         R"({"templates": [{"name": "T", "components": [{"type": "Counter", "Values": [1, "two"]}]}]})",
         "templates/t.json: /templates/0/components/0/Values/1: ", "expected an integer, found a string"},
        {"bad colour", "templates/t.json",
         R"({"templates": [{"name": "T", "components": [{"type": "Counter", "Tint": "#12"}]}]})",
         "templates/t.json: /templates/0/components/0/Tint: ", "expected a colour"},
        {"unknown enum name", "templates/t.json",
         R"({"templates": [{"name": "T", "components": [{"type": "Counter", "Mood": "Sad"}]}]})",
         "templates/t.json: /templates/0/components/0/Mood: ", "one of: Calm, Angry"},
        {"missing asset", "templates/t.json",
         R"({"templates": [{"name": "T", "components": [{"type": "Listener", "Event": "OnRefreshh"}]}]})",
         "templates/t.json: /templates/0/components/0/Event: ", "no asset named 'OnRefreshh'"},
        {"asset of the wrong type", "templates/t.json",
         R"({"templates": [{"name": "T", "components": [{"type": "Listener", "Event": "Plain"}]}]})",
         "templates/t.json: /templates/0/components/0/Event: ", "asset 'Plain' is a Other"},
        {"missing asset named by an asset", "assets/more.json",
         R"({"assets": [{"type": "Signalled", "name": "X", "Next": "Nowhere"}]})",
         "assets/more.json: /assets/0/Next: ", "no asset named 'Nowhere'"},
        {"duplicate asset name", "assets/more.json", R"({"assets": [{"type": "Other", "name": "Plain"}]})",
         "assets/more.json: /assets/0/name: ", "duplicate asset name 'Plain'"},
        {"path not in the template", "templates/t.json",
         R"({"templates": [{"name": "T", "components": [{"type": "Counter", "Target": "Missing/Child"}]}]})",
         "templates/t.json: /templates/0/components/0/Target: ", "path 'Missing/Child' does not resolve"},
        {"path leaving the template", "templates/t.json",
         R"({"templates": [{"name": "T", "components": [{"type": "Counter", "Target": ".."}]}]})",
         "templates/t.json: /templates/0/components/0/Target: ", "does not resolve inside the template"},
        {"path to an object without the component", "templates/t.json",
         R"({"templates": [{"name": "T", "children": [{"name": "C"}], "components": [{"type": "Counter", "Peer": "C"}]}]})",
         "templates/t.json: /templates/0/components/0/Peer: ", "'C' has no component"},
        {"unknown action", "templates/t.json",
         R"({"templates": [{"name": "T", "components": [{"type": "Counter", "OnFired": [{"action": "Counter.Bmp"}]}]}]})",
         "templates/t.json: /templates/0/components/0/OnFired/0/action: ", "unknown action 'Counter.Bmp'"},
        {"action on a target without that component", "templates/t.json",
         R"({"templates": [{"name": "T", "children": [{"name": "C"}], "components": [{"type": "Counter", "OnFired": [{"target": "C", "action": "Counter.Bump"}]}]}]})",
         "templates/t.json: /templates/0/components/0/OnFired/0/target: ", "'C' has no Counter"},
        {"action argument of the wrong kind", "templates/t.json",
         R"({"templates": [{"name": "T", "components": [{"type": "Counter", "OnFired": [{"action": "Counter.Add", "arg": "x"}]}]}]})",
         "templates/t.json: /templates/0/components/0/OnFired/0/arg: ", "expected an integer"},
        {"template embedding itself", "templates/t.json",
         R"({"templates": [{"name": "T", "children": [{"template": "T"}]}]})",
         "templates/t.json: /templates/0/children/0/template: ", "embeds itself"},
        {"unknown node key", "templates/t.json", R"({"templates": [{"name": "T", "chidren": []}]})",
         "templates/t.json: /templates/0/chidren: ", "unknown key 'chidren'"},
        {"scene fault", "scenes/Main.json",
         R"({"objects": [{"name": "Cam", "components": [{"type": "Camera", "depth": 1.5}]}]})",
         "scenes/Main.json: /objects/0/components/0/depth: ", "expected an integer"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Created anew for each case under the same folder name. The destructor empties it at the
        // end of the round, so a file from one case cannot disturb the next.
        TempContent content;
        content.Write("assets/base.json", kGoodAssets);
        content.Write(c.file, c.text);
        ComponentRegistry registry;
        RegisterTestTypes(registry);
        ContentLoader loader(registry);
        std::ostringstream out;
        EXPECT_EQ(RunContentCheck(loader, content.Dir(), out), 1);
        const std::string text = out.str();
        // The prefix is searched for in the whole output because other lines, such as the fault
        // count, are printed too.
        const auto at = text.find(c.expectedPrefix);
        ASSERT_NE(at, std::string::npos) << text;
        // Cuts the output down to the one line that starts at the prefix, so the reason cannot be
        // matched in another fault's line. Without a newline the length is huge and substr stops
        // at the end of the text.
        const std::string line = text.substr(at, text.find('\n', at) - at);
        EXPECT_NE(line.find(c.reasonPart), std::string::npos) << line;
    }
}

TEST(ContentLoader, CleanContentPassesWithASummaryAndOtherChecksAddFaults) {
    TempContent content;
    content.Write("assets/base.json", kGoodAssets);
    // Whole embeds Part twice and is still one template, so the summary below counts two templates
    // in all. The second copy is given a name of its own.
    content.Write("templates/t.json", R"({"templates": [
        {"name": "Part", "components": [{"type": "Counter", "Event": "OnRefresh"}]},
        {"name": "Whole", "children": [{"template": "Part"}, {"template": "Part", "name": "Second"}]}]})");
    // From Hud, "../Cam" climbs to the level of the scene's roots. A scene allows this, whereas a
    // template may not refer to anything outside itself.
    content.Write("scenes/Main.json", R"({"objects": [
        {"name": "Cam", "components": [{"type": "Camera", "orthographicSize": 5}]},
        {"name": "Hud", "components": [{"type": "Counter", "Target": "../Cam"}]}]})");
    ComponentRegistry registry;
    RegisterTestTypes(registry);
    {
        // This loader has its own scope, and the folder is then loaded again by a new one with the
        // same registry.
        ContentLoader loader(registry);
        std::ostringstream out;
        EXPECT_EQ(RunContentCheck(loader, content.Dir(), out), 0) << out.str();
        EXPECT_EQ(out.str(), "content ok: 2 assets, 2 templates, 1 scenes\n");
    }
    ContentLoader loader(registry);
    // An added check receives the content folder and the shared fault list. What it appends is
    // printed like the loader's own faults and turns the result from 0 to 1.
    loader.AddCheck([](const std::filesystem::path&, ContentFaults& faults) {
        faults.push_back({"i18n/en.json", "/terms/3", "term 'Hello' has no text"});
    });
    std::ostringstream out;
    EXPECT_EQ(RunContentCheck(loader, content.Dir(), out), 1);
    // The whole output is compared, so this also shows that the "content ok" line is left out once
    // there is a fault.
    EXPECT_EQ(out.str(), "i18n/en.json: /terms/3: term 'Hello' has no text\n1 content fault\n");
}

TEST(ContentLoader, SceneObjectsKeepTheirNamesAndMayReferToOtherRoots) {
    TempContent content;
    content.Write("scenes/Main.json", R"({"objects": [
        {"name": "Cam", "components": [{"type": "Camera"}]},
        {"name": "Hud", "components": [{"type": "Counter", "Target": "../Cam"}]}]})");
    ComponentRegistry registry;
    RegisterTestTypes(registry);
    ContentLoader loader(registry);
    ContentFaults faults;
    // Load has to come first, as LoadScene below looks up "Main" among what was loaded.
    loader.Load(content.Dir(), faults);
    ASSERT_TRUE(faults.empty());
    // Declared after the loader and so destroyed before it: scene objects can hold raw pointers to
    // assets and templates.
    Engine engine;
    auto roots = loader.Templates().LoadScene("Main", engine, &faults);
    ASSERT_TRUE(faults.empty()) << faults.front().ToString();
    ASSERT_EQ(roots.size(), 2u);
    EXPECT_EQ(engine.Find("Cam"), roots[0]);
    // Hud's path climbs to a parent that both roots share while they are built. The count below
    // checks that this parent does not stay in the engine.
    EXPECT_EQ(engine.Find("Hud")->GetComponent<Counter>()->Target, roots[0]);
    EXPECT_EQ(engine.RootCount(), 2u) << "no staging object is left among the roots";
}

TEST(ContentLocator, PrefersContentBesideTheExecutableThenTheInstallLayout) {
    // Serves only as an empty folder here; bin stands for the folder of the executable.
    TempContent root;
    const auto bin = root.Dir() / "bin";
    std::filesystem::create_directories(bin);
    EXPECT_FALSE(ContentLocator::Find(bin).has_value());
    std::filesystem::create_directories(root.Dir() / "share" / "rollhaven" / "content");
    // The install layout is found by going up from bin, and the result is expected without the
    // ".." step.
    EXPECT_EQ(ContentLocator::Find(bin), (root.Dir() / "share" / "rollhaven" / "content").lexically_normal());
    std::filesystem::create_directories(bin / "content");
    // Both places exist by now, so this shows which one wins.
    EXPECT_EQ(ContentLocator::Find(bin), bin / "content");
}

}  // namespace
}  // namespace rh
