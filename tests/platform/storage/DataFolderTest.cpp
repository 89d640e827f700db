/*
 * Checks how the data folder is chosen and made: an explicit path wins, then XDG_DATA_HOME, then
 * .local/share under HOME, and a folder that cannot be made raises StorageError. Tests that depend
 * on the environment point its variables into a temporary folder through EnvOverride, which
 * restores them at the end of its scope. The environment is shared by the whole process, so these
 * tests must not run on parallel threads.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>

#include "platform/storage/DataFolder.h"
#include "platform/storage/StorageError.h"
#include "platform/storage/TempFolder.h"

namespace rh {
namespace {

namespace fs = std::filesystem;

// Sets (or unsets) an environment variable for one test and puts the old value back.
class EnvOverride {
public:
    EnvOverride(const char* name, const char* value) : name_(name) {
        // Copied at once, because the setenv below may invalidate the pointer from getenv. An
        // empty old_ means the variable was unset, which differs from set to an empty text.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value != nullptr) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~EnvOverride() {
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }
    EnvOverride(const EnvOverride&) = delete;
    EnvOverride& operator=(const EnvOverride&) = delete;

private:
    // Borrowed, not copied: the name must outlive this object, as a string literal does.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(DataFolder, UsesXdgDataHomeWhenSet) {
    test::TempFolder temp;
    const fs::path xdg = temp.Path() / "xdg" / "share";  // parents are made too
    EnvOverride xdgVar("XDG_DATA_HOME", xdg.c_str());
    EnvOverride home("HOME", (temp.Path() / "home").c_str());
    const fs::path folder = DataFolder::Open();
    EXPECT_EQ(folder, xdg / "rollhaven");
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_FALSE(fs::exists(temp.Path() / "home"));
    EXPECT_EQ(DataFolder::Open(), folder);  // opening again is fine
}

TEST(DataFolder, FallsBackToTheHomeFolder) {
    test::TempFolder temp;
    EnvOverride home("HOME", temp.Path().c_str());
    // Unset, empty and relative values all lead to the fallback under HOME.
    for (const char* xdg : {static_cast<const char*>(nullptr), "", "relative/share"}) {
        EnvOverride xdgVar("XDG_DATA_HOME", xdg);
        EXPECT_EQ(DataFolder::Locate(), temp.Path() / ".local" / "share" / "rollhaven")
            << (xdg ? xdg : "(unset)");
    }
    EnvOverride xdgVar("XDG_DATA_HOME", nullptr);
    EXPECT_TRUE(fs::is_directory(DataFolder::Open()));
}

TEST(DataFolder, AnOverrideWinsAndIsUsedAsGiven) {
    test::TempFolder temp;
    EnvOverride xdgVar("XDG_DATA_HOME", (temp.Path() / "xdg").c_str());
    const fs::path chosen = temp.Path() / "my" / "saves";
    EXPECT_EQ(DataFolder::Open(chosen.string()), chosen);
    EXPECT_TRUE(fs::is_directory(chosen));
    EXPECT_FALSE(fs::exists(temp.Path() / "xdg"));
}

TEST(DataFolder, FailsClearlyWhenTheFolderCannotBeMade) {
    test::TempFolder temp;
    std::ofstream(temp.Path() / "file") << "in the way";
    // A regular file stands where a parent folder is needed, so creation fails even for root.
    const fs::path blocked = temp.Path() / "file" / "data";
    try {
        DataFolder::Open(blocked.string());
        ADD_FAILURE() << "made a folder under a file";
    } catch (const StorageError& error) {
        EXPECT_NE(std::string(error.what()).find("Unable to create data folder '" + blocked.string() + "': "),
                  std::string::npos)
            << error.what();
    }
    // Here the file is the requested path itself, not a parent of it.
    EXPECT_THROW(DataFolder::Open((temp.Path() / "file").string()), StorageError);
}

}  // namespace
}  // namespace rh
