#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/storage/TempFolder.h"

namespace rh {
namespace {

namespace fs = std::filesystem;

/// The allowed folder graph of src/, read from its one table (src/layers.txt): rows of folders
/// from the bottom up. A folder may include its own headers, those of folders on lower rows
/// and the engine (platform); platform/sdl only from app. An include that is still known to
/// break the graph is listed under "debt:" as "FILE -> HEADER"; it is reported when it is gone,
/// so the list only shrinks.
struct Layers {
    std::map<std::string, int> row;
    std::set<std::string> debt;
};

Layers ReadLayers(const fs::path& table) {
    Layers layers;
    std::ifstream in(table);
    std::string line;
    bool inDebt = false;
    int row = 0;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        if (line == "debt:") {
            inDebt = true;
            continue;
        }
        if (inDebt) {
            layers.debt.insert(line);
            continue;
        }
        std::istringstream words(line);
        for (std::string folder; words >> folder;) layers.row[folder] = row;
        ++row;
    }
    return layers;
}

/// The folder a path of src/ belongs to: its first component, platform/sdl apart.
std::string FolderOf(const std::string& relative) {
    const auto slash = relative.find('/');
    if (slash == std::string::npos) return ".";
    const std::string first = relative.substr(0, slash);
    if (first == "platform" && relative.rfind("platform/sdl/", 0) == 0) return "platform/sdl";
    return first;
}

bool Allowed(const Layers& layers, const std::string& from, const std::string& to) {
    if (from == to) return true;
    if (to == "platform/sdl") return from == "app";
    if (to == "platform") return true;
    if (from == "platform" || from == "platform/sdl") return false;
    const auto a = layers.row.find(from);
    const auto b = layers.row.find(to);
    return a != layers.row.end() && b != layers.row.end() && b->second < a->second;
}

/// Every include of the tree that breaks the graph, as "FILE -> HEADER" (paths from src/).
std::set<std::string> Violations(const fs::path& src, const Layers& layers) {
    std::set<std::string> out;
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
        const std::string file = fs::relative(entry.path(), src).generic_string();
        std::ifstream in(entry.path());
        for (std::string line; std::getline(in, line);) {
            const auto start = line.find("#include \"");
            if (start == std::string::npos || line.find_first_not_of(' ') != start) continue;
            const auto open = start + 10;
            const auto close = line.find('"', open);
            if (close == std::string::npos) continue;
            const std::string header = line.substr(open, close - open);
            if (!fs::exists(src / header)) continue;  // a library's or a relative include
            if (!Allowed(layers, FolderOf(file), FolderOf(header))) out.insert(file + " -> " + header);
        }
    }
    return out;
}

std::string Join(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += "  " + l + "\n";
    return out;
}

TEST(FolderLayers, EveryIncludeOfSrcKeepsToTheAllowedGraph) {
    const fs::path src = fs::path(ROLLHAVEN_TEST_DATA).parent_path().parent_path() / "src";
    const Layers layers = ReadLayers(src / "layers.txt");
    ASSERT_GT(layers.row.size(), 10u) << "the table lists every folder of src/";
    for (const auto& entry : fs::directory_iterator(src)) {
        if (!entry.is_directory()) continue;
        EXPECT_TRUE(layers.row.count(entry.path().filename().string()))
            << entry.path().filename() << " has no row in src/layers.txt";
    }
    const std::set<std::string> found = Violations(src, layers);
    std::vector<std::string> fresh, gone;
    std::set_difference(found.begin(), found.end(), layers.debt.begin(), layers.debt.end(), std::back_inserter(fresh));
    std::set_difference(layers.debt.begin(), layers.debt.end(), found.begin(), found.end(), std::back_inserter(gone));
    EXPECT_TRUE(fresh.empty()) << "includes that break the folder graph:\n" << Join(fresh);
    EXPECT_TRUE(gone.empty()) << "listed as debt but fixed: strike them from src/layers.txt:\n" << Join(gone);
}

// The checker itself, on a small tree: the sheet including the flow is refused, the flow
// including the sheet is fine, and only the app reaches the front end.
TEST(FolderLayers, CheckerRefusesAnUpwardInclude) {
    test::TempFolder tree;
    const fs::path src = tree.Path();
    auto write = [&](const std::string& file, const std::string& text) {
        fs::create_directories((src / file).parent_path());
        std::ofstream(src / file) << text;
    };
    write("layers.txt", "platform\nshell\nsheet\ngame\napp\n");
    write("platform/sdl/Window.h", "");
    write("platform/scene/Engine.h", "");
    write("shell/Popup.h", "#include \"platform/scene/Engine.h\"\n");
    write("sheet/Box.cpp", "#include \"shell/Popup.h\"\n#include \"game/Flow.h\"\n#include <vector>\n");
    write("game/Flow.h", "#include \"sheet/Box.h\"\n#include \"platform/sdl/Window.h\"\n");
    write("sheet/Box.h", "");
    write("app/Main.cpp", "#include \"platform/sdl/Window.h\"\n#include \"game/Flow.h\"\n");
    const Layers layers = ReadLayers(src / "layers.txt");
    const std::set<std::string> expected = {"game/Flow.h -> platform/sdl/Window.h", "sheet/Box.cpp -> game/Flow.h"};
    EXPECT_EQ(Violations(src, layers), expected);
}

}  // namespace
}  // namespace rh
