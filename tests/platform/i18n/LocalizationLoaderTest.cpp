/*
 * Checks the language loader on the game's own content, which must load without a fault, and on
 * temporary folders, one of them filled with files broken in known ways. LoadFolder() fills the
 * table it is given and returns the faults, so the tests look at both: which faults were named,
 * and which languages and terms still got in. Describe() turns the faults into the failure
 * message, and HasFault() looks for one by file and place.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/i18n/LocalizationLoader.h"
#include "platform/i18n/LocalizationTable.h"
#include "platform/log/Log.h"

namespace rh {
namespace {

namespace fs = std::filesystem;

// The file is matched by its ending, because the temporary folder in front of it changes from run
// to run. The path must match in full, and an empty one stands for the document as a whole. The
// size test comes first since the unsigned subtraction would wrap for a name shorter than fileEnd.
bool HasFault(const ContentFaults& faults, const std::string& fileEnd, const std::string& path) {
    for (const auto& f : faults)
        if (f.file.size() >= fileEnd.size() &&
            f.file.compare(f.file.size() - fileEnd.size(), fileEnd.size(), fileEnd) == 0 && f.path == path)
            return true;
    return false;
}

std::string Describe(const ContentFaults& faults) {
    std::string out;
    for (const auto& f : faults) out += f.ToString() + "\n";
    return out;
}

TEST(LocalizationLoader, LoadsTheGameLanguagesWithoutFaults) {
    LocalizationTable table;
    const ContentFaults faults =
        LocalizationLoader::LoadFolder(table, fs::path(ROLLHAVEN_TEST_CONTENT) / "i18n");
    EXPECT_TRUE(faults.empty()) << Describe(faults);
    ASSERT_GE(table.Languages().size(), 2u);
    EXPECT_EQ(table.Languages()[0].code, "en");  // the fallback
    EXPECT_EQ(table.CurrentLanguage(), "en");
    for (const Language& l : table.Languages())
        for (const char* term : {"Rollhaven", "Play", "Resume", "Quit", "Settings"})
            EXPECT_TRUE(table.HasTranslation(l.code, term)) << l.code << " " << term;
    ASSERT_TRUE(table.SetLanguage("fr"));
    EXPECT_EQ(table.Translate("Play"), "Jouer");
    EXPECT_EQ(table.Translate("Settings"), "Paramètres");
}

class TempFolder {
public:
    TempFolder() {
        // The process id keeps test processes running at the same time apart, and the counter
        // separates the folders within one process.
        path_ = fs::temp_directory_path() /
                ("rollhaven-i18n-" + std::to_string(::getpid()) + "-" + std::to_string(counter_++));
        fs::create_directories(path_);
    }
    ~TempFolder() {
        // Given an error code, remove_all reports a file system failure through it instead of
        // throwing out of the destructor.
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    void Write(const std::string& name, const std::string& text) const {
        // The unnamed stream closes at the end of the statement, so the text is written out before
        // the loader reads it.
        std::ofstream(path_ / name, std::ios::binary) << text;
    }
    const fs::path& Path() const { return path_; }

private:
    fs::path path_;
    static inline int counter_ = 0;
};

TEST(LocalizationLoader, ReportsEveryFaultAndKeepsWhatIsSound) {
    TempFolder folder;
    folder.Write("aa.json", R"({"code": "aa", "name": "Afar", "terms": {"Play": "Play-aa"}})");
    // Play and Back are sound, Quit holds a number and a/b~c an array: two faults, yet Back must
    // still reach the table.
    folder.Write("en.json", R"({"code": "en", "name": "English",
                                "terms": {"Play": "Play", "Quit": 3, "a/b~c": ["x"], "Back": "Back"}})");
    folder.Write("fr.json", R"({"code": "fr", "name": "Français", "terms": {"Play": "Jouer",)");  // cut short
    folder.Write("de.json", R"({"code": "de", "terms": {}, "Terms": {}})");
    folder.Write("es.json", R"({"code": "it", "name": "Italiano", "terms": {"Play": "Gioca"}})");
    folder.Write("it.json", R"({"code": "it", "name": "Italiano", "terms": {"Play": "Gioca"}})");
    folder.Write("pt.json", R"(["code", "pt"])");
    folder.Write("nl.json", R"({"code": "", "name": "Nederlands", "terms": "Spelen"})");
    folder.Write("ja.json", R"({"code": "ja", "name": "x", "terms": {"Play": 1e1112}})");  // no double
    folder.Write("notes.txt", "not a language");

    LocalizationTable table;
    const ContentFaults faults = LocalizationLoader::LoadFolder(table, folder.Path());
    const std::string all = Describe(faults);
    EXPECT_TRUE(HasFault(faults, "en.json", "/terms/Quit")) << all;
    // Paths are JSON Pointers, where ~ is written ~0 and / is written ~1, so the key a/b~c becomes
    // a~1b~0c.
    EXPECT_TRUE(HasFault(faults, "en.json", "/terms/a~1b~0c")) << all;
    EXPECT_TRUE(HasFault(faults, "fr.json", "")) << all;
    EXPECT_TRUE(HasFault(faults, "de.json", "/name")) << all;
    EXPECT_TRUE(HasFault(faults, "de.json", "/Terms")) << all;
    EXPECT_TRUE(HasFault(faults, "es.json", "/code")) << all;  // declares another code
    EXPECT_TRUE(HasFault(faults, "it.json", "/code")) << all;  // "it" again
    EXPECT_TRUE(HasFault(faults, "pt.json", "")) << all;
    EXPECT_TRUE(HasFault(faults, "nl.json", "/code")) << all;
    EXPECT_TRUE(HasFault(faults, "nl.json", "/terms")) << all;
    EXPECT_TRUE(HasFault(faults, "ja.json", "")) << all;
    // The exact count catches faults nobody expected: en 2, fr 1, de 2, es 1, it 1, pt 1, nl 2 and
    // ja 1 make 11, with none for aa.json or notes.txt.
    EXPECT_EQ(faults.size(), 11u) << all;
    EXPECT_NE(all.find("line"), std::string::npos) << all;  // the parse error says where

    // en first (the fallback), then the sound files in name order.
    ASSERT_EQ(table.Languages().size(), 3u);
    EXPECT_EQ(table.Languages()[0].code, "en");
    EXPECT_EQ(table.Languages()[1].code, "aa");
    EXPECT_EQ(table.Languages()[2].code, "it");
    EXPECT_TRUE(table.HasTranslation("en", "Back"));
    EXPECT_FALSE(table.HasTranslation("en", "Quit"));
}

TEST(LocalizationLoader, AMissingOrEmptyFolderIsAFault) {
    LocalizationTable table;
    TempFolder folder;
    const ContentFaults none = LocalizationLoader::LoadFolder(table, folder.Path());
    ASSERT_EQ(none.size(), 1u);
    const ContentFaults missing = LocalizationLoader::LoadFolder(table, folder.Path() / "absent");
    ASSERT_EQ(missing.size(), 1u);
    EXPECT_NE(missing[0].ToString().find("not found"), std::string::npos);
    EXPECT_TRUE(table.Languages().empty());
}

}  // namespace
}  // namespace rh
