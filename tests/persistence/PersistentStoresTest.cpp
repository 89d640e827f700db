/*
 * Tests PersistentStores on a temporary folder: the scrambled profile file, the named records kept
 * in a KeyValueStore, and the copy of the profile in a cloud folder. A profile becomes XML, is
 * scrambled with XorHash and is written locally; unless the save is local only, the same bytes
 * then go to the cloud. Cloud work finishes later, so tests call Settle before they look at the
 * cloud folder or count answers. Named records take a separate road, with a text, a version and a
 * list of names under keys of their own.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <optional>

#include "persistence/StoresFixture.h"
#include "platform/storage/XmlRecordSerializer.h"

namespace rh {
namespace {

using test::StoresFixture;

// --- the profile file --------------------------------------------------------------------------------

TEST_F(StoresFixture, ProfileRoundTripsScrambled) {
    // The second argument of ProfileSave, true here, keeps the save local; false also sends it to
    // the cloud.
    const ProfileData saved = SampleProfile();
    ASSERT_TRUE(stores->ProfileSave(saved, true));
    const std::string bytes = ReadFile(ProfilePath());
    EXPECT_EQ(bytes.find("ProfileData"), std::string::npos) << "stored in the clear";
    // Applying the same XOR again restores the input, so this unscrambles the file and compares it
    // with the plain XML.
    EXPECT_EQ(XorHash::Xor(bytes), XmlRecordSerializer::ToXml(saved));

    std::optional<ProfileData> loaded;
    ASSERT_TRUE(stores->ProfileLocalLoad(loaded));
    EXPECT_EQ(*loaded, saved);
    EXPECT_EQ(Log::Captured(), "");
}

// A run that writes nothing keeps the profile in memory: it starts with none even over a
// profile file, reads back what it saved, and leaves the folder and the cloud copy untouched.
TEST_F(StoresFixture, ProfileInMemoryRoundTripsWithoutTouchingFolderOrCloud) {
    // Puts a real profile on disk first, to prove that the memory mode neither reads nor replaces
    // it.
    ASSERT_TRUE(stores->ProfileSave(SampleProfile(), true));
    const std::string onDisk = ReadFile(ProfilePath());
    test::TempFolder cloudFolder;
    UseCloud(cloudFolder.Path());
    stores->KeepProfileInMemory();
    // Keeping the profile in memory switches the cloud off as well, even though it was set up just
    // before.
    EXPECT_FALSE(stores->CanUseCloudSave());

    std::optional<ProfileData> loaded;
    EXPECT_FALSE(stores->ProfileFileExists());
    EXPECT_FALSE(stores->ProfileLocalLoad(loaded));
    EXPECT_FALSE(loaded.has_value());

    // Differs from the profile on disk in two fields, so reading the file by mistake would show.
    ProfileData changed = SampleProfile();
    changed.Stars = 9;
    changed.GamesPlayed = 8;
    // Passes false, which would normally send a copy to the cloud; settling afterwards gives such
    // a copy time to appear before the check that there is none.
    ASSERT_TRUE(stores->ProfileSave(changed, false));
    Settle();
    EXPECT_TRUE(stores->ProfileFileExists());
    ASSERT_TRUE(stores->ProfileLocalLoad(loaded));
    EXPECT_EQ(*loaded, changed);
    // There is no file to rename in memory mode, so the answer is no name, and the profile must
    // survive the refusal.
    EXPECT_EQ(stores->ProfileSetAside(), std::nullopt);
    ASSERT_TRUE(stores->ProfileLocalLoad(loaded)) << "the bytes stay after a refused set-aside";

    EXPECT_EQ(ReadFile(ProfilePath()), onDisk);
    EXPECT_FALSE(std::filesystem::exists(cloudFolder.Path() / "profile.sav"));
    std::size_t entries = 0;
    // Counts what lies in the data folder. One entry means that the memory mode also left no
    // temporary or set-aside file.
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(data.Path())) ++entries;
    EXPECT_EQ(entries, 1u) << "only the profile written before";
    EXPECT_EQ(Log::Captured(), "");
}

// What a run in memory reads back is what the profile file would give: for awkward texts
// (line ends, blank) and for a record the decoder changes (a short list of unlocks, filled in);
// a profile the file cannot hold fails as it does on disk, and the last good one stays.
TEST_F(StoresFixture, ProfileInMemoryReadsBackWhatTheFileGivesAndRefusesWhatItCannotHold) {
    // Cuts one list of unlocks to two entries. The decoder fills it up again, so the loaded record
    // differs from the saved one, and the expected value has to come from the file and not from
    // this object.
    ProfileData shortProgress = SampleProfile();
    shortProgress.progressInfo[1].BuildingUnlockStatus.resize(2);
    ProfileData lineEnds = SampleProfile();
    // XML readers turn unescaped \r\n and \r into \n, so line ends are a place where a copy kept
    // as an object and one read from text could differ.
    lineEnds.Nick = "a\r\nb\rc";
    ProfileData blank = SampleProfile();
    blank.Nick = "  \t ";
    // Each profile is saved twice, to disk and to memory, and the two loaded records are compared
    // with each other.
    for (const ProfileData& profile : {SampleProfile(), shortProgress, lineEnds, blank}) {
        test::TempFolder onDisk;
        KeyValueStore diskValues(onDisk.Path());
        PersistentStores disk(onDisk.Path(), diskValues);
        ASSERT_TRUE(disk.ProfileSave(profile, true));
        std::optional<ProfileData> fromFile;
        ASSERT_TRUE(disk.ProfileLocalLoad(fromFile));

        // Shares the folder with the disk store, but starts without a profile, so what it loads is
        // what it was given on the next lines.
        PersistentStores memory(onDisk.Path(), diskValues);
        memory.KeepProfileInMemory();
        ASSERT_TRUE(memory.ProfileSave(profile, false));
        std::optional<ProfileData> fromMemory;
        ASSERT_TRUE(memory.ProfileLocalLoad(fromMemory));
        EXPECT_EQ(*fromMemory, *fromFile) << profile.Nick;
    }

    stores->KeepProfileInMemory();
    ASSERT_TRUE(stores->ProfileSave(SampleProfile(), true));
    ProfileData withNul = SampleProfile();
    // The length of 3 is needed: without it the string would end at the NUL and hold just "a". XML
    // can't represent that character, so the save must fail.
    withNul.Nick = std::string("a\0b", 3);
    withNul.Stars = 99;
    EXPECT_FALSE(stores->ProfileSave(withNul, true));
    // Position 2 is right behind the level letter and its space, so the message opens the log and
    // no other warning came before it.
    EXPECT_EQ(Log::Captured().find("Unable to save profile: "), 2u) << Log::Captured();
    std::optional<ProfileData> loaded;
    ASSERT_TRUE(stores->ProfileLocalLoad(loaded));
    // The refused profile had 99 stars; getting the sample back shows that the failed save didn't
    // replace the good one.
    EXPECT_EQ(*loaded, SampleProfile());
}

// Separates a profile that is absent, which is normal and silent, from one that is present but
// unusable, which gives a warning.
TEST_F(StoresFixture, ProfileThatDoesNotReadIsRefusedWithOneWarning) {
    std::optional<ProfileData> loaded;
    EXPECT_FALSE(stores->ProfileLocalLoad(loaded));
    EXPECT_EQ(Log::Captured(), "") << "a missing profile is no fault";

    // The garbage text states its length, 4 bytes and 7 letters, because it contains a NUL that
    // would otherwise cut it short.
    const std::string cases[] = {
        XmlRecordSerializer::ToXml(SampleProfile()),  // plain XML, not scrambled
        std::string("\xFF\xFE\x00\x13garbage", 11),    // not even UTF-8
        XorHash::Xor("<SettingsData />"),               // scrambled, but another record
        "",
    };
    for (const std::string& bytes : cases) {
        Log::ClearCaptured();
        WriteFile(ProfilePath(), bytes);
        // Filled before each load so that the test notices if a refused profile leaves old data
        // behind.
        loaded = SampleProfile();
        EXPECT_FALSE(stores->ProfileLocalLoad(loaded));
        EXPECT_FALSE(loaded.has_value());
        EXPECT_EQ(Log::Captured().find("Unable to load profile: "), 2u) << Log::Captured();
    }
}

// ProfileSetAside returns the file name it chose. The three contents differ, so a file replaced by
// a later one would be noticed.
TEST_F(StoresFixture, UnreadableProfileIsKeptAsideUnderAFreshNumberedName) {
    WriteFile(ProfilePath(), "first");
    EXPECT_EQ(stores->ProfileSetAside(), "profile.sav.broken");
    WriteFile(ProfilePath(), "second");
    EXPECT_EQ(stores->ProfileSetAside(), "profile.sav.broken.1");
    WriteFile(ProfilePath(), "third");
    EXPECT_EQ(stores->ProfileSetAside(), "profile.sav.broken.2");
    EXPECT_EQ(ReadFile(data.Path() / "profile.sav.broken"), "first");
    EXPECT_EQ(ReadFile(data.Path() / "profile.sav.broken.1"), "second");
    EXPECT_EQ(ReadFile(data.Path() / "profile.sav.broken.2"), "third");
    EXPECT_FALSE(stores->ProfileFileExists());
    // The last round moved the file away, so there is nothing to rename and no name to return.
    EXPECT_EQ(stores->ProfileSetAside(), std::nullopt);
}

TEST_F(StoresFixture, ProfileSaveFailureIsReportedAndSkipsTheCloud) {
    test::TempFolder cloudFolder;
    // The cloud is usable and the save below asks for it, so the missing cloud copy can only come
    // from the local failure: the cloud never gets a profile that the local file doesn't have.
    UseCloud(cloudFolder.Path());
    // A folder where the profile file should be: the replace cannot succeed, even for root.
    std::filesystem::create_directory(ProfilePath());
    EXPECT_FALSE(stores->ProfileSave(SampleProfile(), false));
    Settle();
    EXPECT_NE(Log::Captured().find("Unable to save profile: "), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(cloudFolder.Path() / "profile.sav"));
}

// --- named records ------------------------------------------------------------------------------------

TEST_F(StoresFixture, NamedRecordWriteExistsVersionDelete) {
    const ProfileData record = SampleProfile();
    // Leaves three keys behind: "A" with the encoded record, "A_ver" with the version as decimal
    // text, and "L" with the names in that location, one per line. The record's key is its bare
    // name, without the location.
    ASSERT_TRUE(stores->Write(record, "L", "A", 3));
    EXPECT_TRUE(stores->Exists("L", "A"));
    EXPECT_EQ(stores->VersionCheck("L", "A"), 3);
    EXPECT_EQ(keyValues->Get("A_ver"), "3");
    EXPECT_EQ(XorHash::Decode(keyValues->Get("A")), XmlRecordSerializer::ToXml(record));

    ProfileData read;
    ASSERT_TRUE(stores->Read(read, "L", "A"));
    EXPECT_EQ(read, record);

    // Flushed: a store opened afresh on the folder sees it.
    KeyValueStore reopened(data.Path());
    EXPECT_EQ(reopened.Get("L"), "A\n");

    ASSERT_TRUE(stores->Write(record, "L", "B", 1));
    // Writing a known name again replaces the record and its version but leaves the list alone; a
    // second entry would outlive a later delete.
    ASSERT_TRUE(stores->Write(record, "L", "A", 4));
    EXPECT_EQ(keyValues->Get("L"), "A\nB\n") << "written twice, listed once";
    EXPECT_EQ(stores->VersionCheck("L", "A"), 4);

    ASSERT_TRUE(stores->Delete("L", "A"));
    EXPECT_FALSE(stores->Exists("L", "A"));
    // -1 stands for "no such record".
    EXPECT_EQ(stores->VersionCheck("L", "A"), -1);
    EXPECT_FALSE(keyValues->Has("A"));
    EXPECT_FALSE(keyValues->Has("A_ver"));
    // Deleting takes out the record, its version and its line in the list, while B in the same
    // location stays.
    EXPECT_EQ(keyValues->Get("L"), "B\n");
    // With the name no longer listed, a second delete has nothing to do and says so.
    EXPECT_FALSE(stores->Delete("L", "A"));
    EXPECT_FALSE(stores->Read(read, "L", "A"));
    // The record still held the sample from the read above, so this shows that a failed read
    // resets it.
    EXPECT_EQ(read, ProfileData{}) << "a failed read hands out a default record";
}

TEST_F(StoresFixture, NamedRecordsRefuseEmptyNamesAndUnlistedOnes) {
    // An empty location or name is refused before anything is stored. An empty name would also be
    // indistinguishable from the empty piece that splitting a list leaves at its end.
    for (const auto& [location, name] : {std::pair{"", "A"}, std::pair{"L", ""}, std::pair{"", ""}}) {
        EXPECT_FALSE(stores->Write(SampleProfile(), location, name, 1));
        EXPECT_FALSE(stores->Exists(location, name));
        EXPECT_EQ(stores->VersionCheck(location, name), -1);
        EXPECT_FALSE(stores->Delete(location, name));
    }
    EXPECT_TRUE(keyValues->Keys().empty());
    EXPECT_FALSE(std::filesystem::exists(keyValues->FilePath())) << "nothing was flushed";

    // A record present but not listed in the location is not there; names compare whole.
    keyValues->Set("A", XorHash::Encode(XmlRecordSerializer::ToXml(SampleProfile())));
    keyValues->Set("A_ver", "2");
    // Neither line is the name "A": one merely starts with it and the other differs in case. A
    // search for the letter in the whole text would wrongly find it.
    keyValues->Set("L", "AB\na\n");
    ProfileData read;
    EXPECT_FALSE(stores->Read(read, "L", "A"));
    EXPECT_EQ(stores->VersionCheck("L", "A"), -1);
    // A listed record whose version is not a number.
    keyValues->Set("L", "A\n");
    // The text has to be a number to its end, so "3x" gives -1 and not 3.
    keyValues->Set("A_ver", "3x");
    EXPECT_EQ(stores->VersionCheck("L", "A"), -1);
    // The version isn't consulted when reading, so a bad one doesn't make the record unreadable.
    EXPECT_TRUE(stores->Read(read, "L", "A"));
}

TEST(NamedRecordLocation, ListsSplitAndGrowByWholeNames) {
    // Every name is followed by a line end, so splitting leaves an empty piece after the last one:
    // two names give three entries.
    EXPECT_EQ(PersistentStores::RetrieveNames("a\nb\n"), (std::vector<std::string>{"a", "b", ""}));
    EXPECT_EQ(PersistentStores::RetrieveNames(""), (std::vector<std::string>{""}));
    // Joins with a line end after each name, the last included, so a further name can simply be
    // appended.
    EXPECT_EQ(PersistentStores::GenerateLocationFile({"a", "b"}), "a\nb\n");
    // "a" is part of "ab" but not a name in the list, so it is added; on the next line it is
    // already there and the text stays the same.
    EXPECT_EQ(PersistentStores::AddNameToLocationFile("ab\n", "a"), "ab\na\n");
    EXPECT_EQ(PersistentStores::AddNameToLocationFile("ab\na\n", "a"), "ab\na\n");
    EXPECT_EQ(PersistentStores::AddNameToLocationFile("A\n", "a"), "A\na\n");
}

// --- the cloud copy -------------------------------------------------------------------------------------

TEST_F(StoresFixture, CloudCopyHoldsTheProfileFileBytes) {
    test::TempFolder cloudFolder;
    UseCloud(cloudFolder.Path());
    ASSERT_TRUE(stores->CanUseCloudSave());
    ASSERT_TRUE(stores->ProfileSave(SampleProfile(), true));
    // Without settling, the file could be missing merely because the write had not run yet, and
    // the check would prove nothing.
    Settle();
    EXPECT_FALSE(std::filesystem::exists(cloudFolder.Path() / "profile.sav")) << "local only";

    ASSERT_TRUE(stores->ProfileSave(SampleProfile(), false));
    Settle();
    // The cloud gets the scrambled bytes as they are in the local file, so one decoder serves both
    // copies.
    EXPECT_EQ(ReadFile(cloudFolder.Path() / "profile.sav"), ReadFile(ProfilePath()));
    EXPECT_NE(Log::Captured().find("Cloud saved "), std::string::npos);

    int answers = 0;
    std::optional<ProfileData> fetched;
    stores->CloudProfileLoad([&](std::optional<ProfileData> data) {
        ++answers;
        fetched = std::move(data);
    });
    // A caller can rely on having finished its own work before the answer arrives; the answer
    // comes while settling.
    EXPECT_EQ(answers, 0) << "answered later, never inside the call";
    Settle();
    EXPECT_EQ(answers, 1);
    ASSERT_TRUE(fetched.has_value());
    EXPECT_EQ(*fetched, SampleProfile());
    EXPECT_TRUE(alert.shown.empty());
}

// The cloud folder as a player may leave it. Each case: how the load ends, whether it alerts, and
// whether a save reaches the folder. None may stop the local profile from being written.
TEST_F(StoresFixture, CloudFolderThatIsMissingUnwritableOrGarbageNeverBlocksTheLocalProfile) {
    // The cases get folders of their own below this one, so what one leaves behind can't affect
    // the next.
    test::TempFolder root;
    // NotAFolder puts a file where the folder should be; TargetIsAFolder puts a folder where
    // profile.sav should be. The first fails on opening, the second after it.
    enum class Setup { Missing, NotAFolder, Garbage, NeverWritten, TargetIsAFolder };
    struct Case {
        const char* name;
        Setup setup;
        bool alerts;     // the load shows the error alert (open or read failed)
        bool logsParse;  // the load logs that the content does not parse
    };
    // The alert is for a cloud that can't be opened. Garbage is logged but not shown, and a folder
    // without a usable profile.sav counts as having no profile.
    const Case cases[] = {
        {"missing", Setup::Missing, true, false},
        {"a file, not a folder", Setup::NotAFolder, true, false},
        {"garbage", Setup::Garbage, false, true},
        {"never written", Setup::NeverWritten, false, false},
        {"profile.sav is a folder", Setup::TargetIsAFolder, false, false},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::filesystem::path folder = root.Path() / ("cloud" + std::to_string(index++));
        switch (c.setup) {
            case Setup::Missing: break;
            case Setup::NotAFolder: WriteFile(folder, "x"); break;
            case Setup::Garbage:
                std::filesystem::create_directory(folder);
                WriteFile(folder / "profile.sav", "\x01\x02not a profile");
                break;
            case Setup::NeverWritten: std::filesystem::create_directory(folder); break;
            case Setup::TargetIsAFolder: std::filesystem::create_directories(folder / "profile.sav"); break;
        }
        UseCloud(folder);
        alert.shown.clear();
        Log::ClearCaptured();

        int answers = 0;
        // Starts with a profile so that the callback has to clear it; an answer that never came
        // would otherwise look like an empty one.
        std::optional<ProfileData> fetched = SampleProfile();
        stores->CloudProfileLoad([&](std::optional<ProfileData> data) {
            ++answers;
            fetched = std::move(data);
        });
        Settle();
        EXPECT_EQ(answers, 1);
        EXPECT_FALSE(fetched.has_value());
        // An assertion, because the next check reads the first alert.
        ASSERT_EQ(alert.shown.size(), c.alerts ? 1u : 0u);
        if (c.alerts) {
            EXPECT_EQ(alert.shown[0].first, stores->msgCloudLoadError);
        }
        // Compares two truth values, so the parse message must be there for garbage and absent in
        // the other cases.
        EXPECT_EQ(Log::Captured().find("The cloud profile cannot be read: ") != std::string::npos, c.logsParse);

        Log::ClearCaptured();
        EXPECT_TRUE(stores->ProfileSave(SampleProfile(), false));
        Settle();
        EXPECT_TRUE(std::filesystem::is_regular_file(ProfilePath()));
        // Garbage doesn't stand in the way of a save: the file is simply replaced, as if the
        // folder were new.
        const bool written = c.setup == Setup::Garbage || c.setup == Setup::NeverWritten;
        EXPECT_EQ(Log::Captured().find("Cloud saved ") != std::string::npos, written) << Log::Captured();
        if (!written) {
            // Two messages tell the failures apart: a missing folder or a file in its place can't
            // be opened, while with a folder called profile.sav opening works and the write itself
            // fails.
            const bool openFailed = c.setup != Setup::TargetIsAFolder;
            const char* expected = openFailed
                                       ? "Couldn't write saved game data because it's failed to open with error: "
                                       : "Save game data failed with error: ";
            EXPECT_NE(Log::Captured().find(expected), std::string::npos) << Log::Captured();
        }
    }
}

TEST_F(StoresFixture, CloudReadOnlyFolderKeepsItsCopyAndSaysWhy) {
    test::TempFolder cloudFolder;
    ::chmod(cloudFolder.Path().c_str(), 0500);
    // Mode 0500 allows listing and entering but not writing. Root may write all the same, and then
    // there is no failure to test, so the case is skipped.
    if (::access(cloudFolder.Path().c_str(), W_OK) == 0) GTEST_SKIP() << "permissions do not bind this user";
    UseCloud(cloudFolder.Path());
    EXPECT_TRUE(stores->ProfileSave(SampleProfile(), false));
    Settle();
    // The folder opens, so this is the message of a failed write and not of a failed opening.
    EXPECT_NE(Log::Captured().find("Save game data failed with error: "), std::string::npos);
    EXPECT_TRUE(std::filesystem::is_regular_file(ProfilePath()));
}

TEST_F(StoresFixture, CloudOffAnswersNothingAtOnceWithoutAlert) {
    EXPECT_FALSE(stores->CanUseCloudSave());
    int answers = 0;
    stores->CloudProfileLoad([&](std::optional<ProfileData> data) {
        ++answers;
        EXPECT_FALSE(data.has_value());
    });
    // No settling here: with the cloud off the receiver is called inside the call itself, unlike a
    // load that really starts.
    EXPECT_EQ(answers, 1);
    EXPECT_TRUE(alert.shown.empty());
    // Asking for a cloud copy with the cloud off is no failure; the local save decides the result.
    EXPECT_TRUE(stores->ProfileSave(SampleProfile(), false));
}

TEST_F(StoresFixture, CloudLoadStartedWhilePendingTakesOverTheReceiver) {
    test::TempFolder cloudFolder;
    UseCloud(cloudFolder.Path());
    ASSERT_TRUE(stores->ProfileSave(SampleProfile(), false));
    Settle();
    int first = 0, second = 0;
    // Nothing settles between the two calls, so the first load is still under way when the second
    // replaces its receiver.
    stores->CloudProfileLoad([&](std::optional<ProfileData>) { ++first; });
    stores->CloudProfileLoad([&](std::optional<ProfileData>) { ++second; });
    Settle();
    // The first receiver is dropped for good, so a caller must not wait for its answer once
    // another load has been started.
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1) << "the first answer goes to the new receiver, the second finds none";
}

}  // namespace
}  // namespace rh
