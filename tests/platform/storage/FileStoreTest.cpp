/*
 * Drives FileStore against real temporary folders: whole-file writes, reads, renames and deletes,
 * the names it refuses and the errors it raises. A write goes through a temporary entry ending in
 * ".partial" that then takes the place of the target, so many checks look at both the target and
 * what is left beside it. Bad names raise std::invalid_argument, while failures of the file system
 * raise StorageError.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/storage/FileStore.h"
#include "platform/storage/StorageError.h"
#include "platform/storage/TempFolder.h"

namespace rh {
namespace {

namespace fs = std::filesystem;

// The temporary files of writes: every entry of the folder whose name ends in ".partial".
std::vector<std::string> Partials(const fs::path& folder) {
    std::vector<std::string> names;
    for (const fs::directory_entry& e : fs::directory_iterator(folder))
        if (e.path().filename().string().ends_with(".partial")) names.push_back(e.path().filename().string());
    // The iterator gives entries in no fixed order; sorting makes the list comparable with an
    // expected one.
    std::sort(names.begin(), names.end());
    return names;
}

TEST(FileStore, WritesReadsReplacesAndDeletesWholeFiles) {
    test::TempFolder folder;
    FileStore files(folder.Path());
    EXPECT_FALSE(files.Exists("auto.sav"));

    std::vector<std::uint8_t> bytes(100000);
    // The cast keeps the low eight bits, so i = 37 gives 259 and stores 3. As 7 is odd, the
    // pattern passes through all 256 byte values before it repeats.
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 7);
    bytes[10] = 0;  // bytes, not text: a NUL is kept
    files.Write("auto.sav", bytes);
    EXPECT_TRUE(files.Exists("auto.sav"));
    EXPECT_EQ(files.Read("auto.sav"), bytes);

    files.WriteText("auto.sav", "short");  // a shorter file replaces a longer one whole
    EXPECT_EQ(files.ReadText("auto.sav"), "short");
    files.WriteText("auto.sav", "");
    EXPECT_EQ(files.ReadText("auto.sav"), "");
    EXPECT_TRUE(Partials(folder.Path()).empty());  // nothing left beside it

    files.Delete("auto.sav");
    EXPECT_FALSE(files.Exists("auto.sav"));
    EXPECT_NO_THROW(files.Delete("auto.sav"));  // a missing file is no error
}

TEST(FileStore, AStalePartialEntryNeitherBlocksNorRedirectsAWrite) {
    // What a crash or a hostile hand may leave under the temporary name of older versions.
    enum class Stale { File, Folder, LinkToOutside, LinkLoop };
    for (Stale stale : {Stale::File, Stale::Folder, Stale::LinkToOutside, Stale::LinkLoop}) {
        SCOPED_TRACE(static_cast<int>(stale));
        test::TempFolder folder;
        const fs::path data = folder.Path() / "data";
        fs::create_directory(data);
        const fs::path outside = folder.Path() / "outside.txt";
        std::ofstream(outside) << "not yours";
        // The stale entry sits at the plain name, target plus ".partial". A write that used this
        // fixed name would truncate the file, fail on the folder, or follow the link.
        const fs::path partial = data / "auto.sav.partial";
        switch (stale) {
            case Stale::File: std::ofstream(partial) << "torn garbage that is longer than the new text"; break;
            case Stale::Folder: fs::create_directory(partial); break;
            case Stale::LinkToOutside: fs::create_symlink(outside, partial); break;
            // The link points at itself, so opening through it fails instead of reaching a file.
            case Stale::LinkLoop: fs::create_symlink(partial, partial); break;
        }
        FileStore files(data);
        files.WriteText("auto.sav", "old");
        // The second write covers replacing an existing target; the first had none to replace.
        files.WriteText("auto.sav", "new");
        EXPECT_EQ(files.ReadText("auto.sav"), "new");
        // Comparing the whole list shows two things: the stale entry was not removed, and neither
        // write left a temporary file of its own.
        EXPECT_EQ(Partials(data), std::vector<std::string>{"auto.sav.partial"}) << "only the stale entry";
        // Had a write followed the link, this file outside the data folder would now hold the
        // saved text.
        std::ifstream back(outside);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(back), {}), "not yours");
    }
}

TEST(FileStore, RenameNoReplaceKeepsWhatIsAlreadyThere) {
    test::TempFolder folder;
    FileStore files(folder.Path());
    files.WriteText("a", "first");
    files.WriteText("b", "second");
    // A taken target is an ordinary answer, false, and both files keep their content. A missing
    // source is a failure and throws, as the last check shows.
    EXPECT_FALSE(files.RenameNoReplace("a", "b"));
    EXPECT_EQ(files.ReadText("a"), "first");
    EXPECT_EQ(files.ReadText("b"), "second");
    EXPECT_TRUE(files.RenameNoReplace("a", "c"));
    EXPECT_FALSE(files.Exists("a"));
    EXPECT_EQ(files.ReadText("c"), "first");
    EXPECT_THROW(files.RenameNoReplace("missing", "d"), StorageError);
}

TEST(FileStore, RefusesNamesThatLeaveTheFolder) {
    test::TempFolder folder;
    // The store is constructed before its folder exists; the folder is needed when files are used,
    // not here.
    FileStore files(folder.Path() / "data");
    fs::create_directory(folder.Path() / "data");
    // The explicit length 8 keeps the NUL and what follows it; without it the string would end as
    // the plain name "nul". The last name is refused because its ending is reserved for temporary
    // files.
    const std::string bad[] = {"",
                               ".",
                               "..",
                               "../escape",
                               "/etc/passwd",
                               "sub/file",
                               "a\\b",
                               std::string("nul\0name", 8),
                               "auto.sav.partial"};
    for (const std::string& name : bad) {
        EXPECT_THROW(files.WriteText(name, "x"), std::invalid_argument) << name;
        EXPECT_THROW(files.Read(name), std::invalid_argument) << name;
        EXPECT_THROW(files.Exists(name), std::invalid_argument) << name;
        EXPECT_THROW(files.Delete(name), std::invalid_argument) << name;
    }
    EXPECT_FALSE(fs::exists(folder.Path() / "escape"));
    EXPECT_NO_THROW(files.WriteText("..hidden", "ok"));  // dots inside a plain name are fine
}

TEST(FileStore, FailuresNameTheFileAndTheReason) {
    test::TempFolder folder;
    FileStore files(folder.Path());
    try {
        files.Read("missing.sav");
        ADD_FAILURE() << "read a missing file";
    } catch (const StorageError& error) {
        const std::string text = error.what();
        EXPECT_NE(text.find((folder.Path() / "missing.sav").string()), std::string::npos) << text;
        EXPECT_NE(text.find("No such file or directory"), std::string::npos) << text;
    }

    FileStore gone(folder.Path() / "no-such-folder");
    try {
        gone.WriteText("auto.sav", "x");
        ADD_FAILURE() << "wrote into a missing folder";
    } catch (const StorageError& error) {
        EXPECT_NE(std::string(error.what()).find("auto.sav"), std::string::npos) << error.what();
    }

    // A folder where the file should be: reading and writing fail, the folder stays.
    fs::create_directory(folder.Path() / "auto.sav");
    // Exists answers for files, so a folder of that name counts as absent, although reading or
    // writing it fails.
    EXPECT_FALSE(files.Exists("auto.sav"));
    EXPECT_THROW(files.Read("auto.sav"), StorageError);
    EXPECT_THROW(files.WriteText("auto.sav", "x"), StorageError);
    EXPECT_TRUE(fs::is_directory(folder.Path() / "auto.sav"));
    // The failed write above must also clear away its temporary file.
    EXPECT_TRUE(Partials(folder.Path()).empty());

    if (geteuid() != 0) {  // permissions mean nothing to root
        files.WriteText("locked.sav", "kept");
        // The permission is taken from the folder, not from the file, which stays writable.
        // Overwriting in place would therefore succeed; creating a temporary entry and renaming it
        // cannot.
        fs::permissions(folder.Path(), fs::perms::owner_write, fs::perm_options::remove);
        EXPECT_THROW(files.WriteText("locked.sav", "lost?"), StorageError);
        // Given back before the test ends, since entries of a folder without write permission
        // cannot be removed.
        fs::permissions(folder.Path(), fs::perms::owner_write, fs::perm_options::add);
        EXPECT_EQ(files.ReadText("locked.sav"), "kept");
    }
}

}  // namespace
}  // namespace rh
