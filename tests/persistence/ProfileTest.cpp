/*
 * Runs profiles through their life on top of real stores: creation, loading and merging, play,
 * stars and unlocks, renaming, and taking over cloud data. A test builds a manager and calls Start
 * before it uses the active profile; a second manager on the same stores plays the part of the
 * next program start. Results are checked both in memory and by reading the file back through
 * Stored. The fixture also records the manager's two signals, so tests can tell what was announced
 * from what was saved.
 */
#include <optional>

#include "persistence/ProfilesManager.h"
#include "persistence/StoresFixture.h"
#include "platform/storage/SetAside.h"
#include "platform/storage/XmlRecordSerializer.h"

namespace rh {
namespace {

// Adds a manager factory and signal counters to the stores fixture. The counters belong to the
// test, so managers made in the same test add to the same ones.
class ProfileTest : public test::StoresFixture {
protected:
    // The library's sets, in its order.
    std::unique_ptr<ProfilesManager> Manager(std::vector<std::int32_t> sets = {1, 2, 3}, bool persisted = true) {
        Profile::Settings settings;
        settings.isPersisted = persisted;
        settings.nick = "Default";
        // Two starting stars are the base of the star sums in the tests, such as 2 + 1 + 2.
        settings.StarsOnStart = 2;
        auto manager = std::make_unique<ProfilesManager>(stores.get(), std::move(sets), settings);
        // Connected before the manager is handed out, so the change raised by Start is counted
        // too.
        manager->OnProfileDataChanged.Connect([this] { ++changes; });
        manager->OnGlobalScoreRaised.Connect([this](std::int32_t sum) { raised.push_back(sum); });
        return manager;
    }
    // Reads the file anew on each call, so a match with the profile in memory shows it was saved.
    // The result is empty when the file is missing or does not read.
    std::optional<ProfileData> Stored() {
        std::optional<ProfileData> data;
        stores->ProfileLocalLoad(data);
        return data;
    }

    int changes = 0;
    std::vector<std::int32_t> raised;
};

TEST_F(ProfileTest, FreshProfileOpensTheFirstSetOnlyAndIsSavedLocally) {
    test::TempFolder cloudFolder;
    UseCloud(cloudFolder.Path());
    auto manager = Manager();
    manager->Start();
    Profile& profile = *manager->ActivePlayerProfile();
    // With no file, Start leaves the profile without data and the nick reads as empty text, yet
    // the change is still raised once.
    EXPECT_FALSE(profile.IsCreated());
    EXPECT_FALSE(profile.Data().has_value());
    EXPECT_EQ(profile.Nick(), "");
    EXPECT_EQ(changes, 1);

    ASSERT_TRUE(profile.CreateBlank("Ada"));
    Settle();
    EXPECT_TRUE(profile.IsCreated());
    EXPECT_EQ(profile.Stars(), 2);
    // The first set of the library opens with its six buildings. The others get records too, with
    // nothing unlocked.
    EXPECT_EQ(profile.GetVillagesUnlockedNumber(), 1);
    EXPECT_EQ(profile.GetProgress(1)->BuildingsUnlockedNumber(), 6);
    EXPECT_EQ(profile.GetProgress(2)->BuildingsUnlockedNumber(), 0);
    EXPECT_EQ(profile.GetProgress(3)->BuildingsUnlockedNumber(), 0);
    // Both sides are optionals, and the profile holds data by now, so a missing or unreadable file
    // fails the comparison.
    EXPECT_EQ(Stored(), profile.Data());
    EXPECT_FALSE(std::filesystem::exists(cloudFolder.Path() / "profile.sav")) << "creation is local only";

    // The next start reads it back.
    auto again = Manager();
    again->Start();
    EXPECT_TRUE(again->ActivePlayerProfile()->IsCreated());
    EXPECT_EQ(again->ActivePlayerProfile()->Data(), profile.Data());
}

TEST_F(ProfileTest, LoadMergesStoredProgressWithTheLibrary) {
    ProfileData stored;
    stored.Nick = "Ada";
    // Two records against a library of three sets: set 1 is known, while set 7 is not. Both hold
    // distinct counts, so a mix-up or reset would show.
    stored.progressInfo.resize(2);
    stored.progressInfo[0].ResetToDefault(1);
    stored.progressInfo[0].GamesPlayed = 4;
    stored.progressInfo[0].HighScore = 70;
    stored.progressInfo[0].AllBuldingsUnlock();
    stored.progressInfo[1].ResetToDefault(7);  // a set this library does not have
    stored.progressInfo[1].GamesPlayed = 9;
    stored.progressInfo[1].HighScore = 55;
    stored.progressInfo[1].AllBuldingsUnlock();
    ASSERT_TRUE(stores->ProfileSave(stored, true));

    // Fewer records than sets: the missing sets are added, locked and unplayed, in library
    // order; the unknown set's record (paid for in stars) is kept after them.
    auto manager = Manager({1, 2, 3});
    manager->Start();
    Profile& profile = *manager->ActivePlayerProfile();
    ASSERT_TRUE(profile.IsCreated());
    const auto& progress = profile.Data()->progressInfo;
    // Three library sets plus the one unknown record.
    ASSERT_EQ(progress.size(), 4u);
    EXPECT_EQ(progress[0], stored.progressInfo[0]);
    // Positions 1 and 2 must be sets 2 and 3, the ones the file lacked.
    for (std::size_t i : {1u, 2u}) {
        EXPECT_EQ(progress[i].VillageSetId, static_cast<std::int32_t>(i + 1));
        EXPECT_EQ(progress[i].GamesPlayed, 0);
        EXPECT_EQ(progress[i].BuildingsUnlockedNumber(), 0);
    }
    EXPECT_EQ(progress[3], stored.progressInfo[1]);

    // Saved and read again by a build that has set 7, the record is where it was left.
    profile.Save(true);
    // The file now lists sets 1, 2, 3, 7 and this library has 1 and 7. Library sets come first in
    // library order, then the rest in stored order, which gives 1, 7, 2, 3.
    auto newer = Manager({1, 7});
    newer->Start();
    const auto& again = newer->ActivePlayerProfile()->Data()->progressInfo;
    ASSERT_EQ(again.size(), 4u);
    EXPECT_EQ(again[0], stored.progressInfo[0]);
    EXPECT_EQ(again[1], stored.progressInfo[1]);
    EXPECT_EQ(again[2].VillageSetId, 2);
    EXPECT_EQ(again[3].VillageSetId, 3);
}

TEST_F(ProfileTest, StoredUnlockFlagsOfAnotherLengthReadAsSix) {
    // Not a file this program writes: missing flags read as locked, extra ones are dropped.
    const std::string shortList =
        "<ProfileData><progressInfo><VillageSetProgress><VillageSetId>1</VillageSetId>"
        "<BuildingUnlockStatus><boolean>true</boolean></BuildingUnlockStatus></VillageSetProgress>"
        "<VillageSetProgress><VillageSetId>2</VillageSetId><BuildingUnlockStatus>"
        "<boolean>true</boolean><boolean>true</boolean><boolean>true</boolean><boolean>true</boolean>"
        "<boolean>true</boolean><boolean>true</boolean><boolean>true</boolean></BuildingUnlockStatus>"
        "</VillageSetProgress></progressInfo></ProfileData>";
    // The XML has to be scrambled as the profile file is, or the load would refuse it before the
    // flags were looked at. Set 1 carries one flag, set 2 carries seven.
    const auto bytes = XorHash::EncodeBin(shortList);
    WriteFile(ProfilePath(), std::string(bytes.begin(), bytes.end()));
    auto manager = Manager({1, 2});
    manager->Start();
    const auto& progress = manager->ActivePlayerProfile()->Data()->progressInfo;
    // The single stored flag keeps its place and five locked ones are added behind it. For set 2
    // the seventh flag is cut off.
    EXPECT_EQ(progress[0].BuildingUnlockStatus, std::vector<bool>({true, false, false, false, false, false}));
    EXPECT_EQ(progress[1].BuildingUnlockStatus, std::vector<bool>(6, true));
}

TEST_F(ProfileTest, GameStartAndSummaryCountAndSaveLocallyAndToTheCloud) {
    test::TempFolder cloudFolder;
    UseCloud(cloudFolder.Path());
    auto manager = Manager();
    manager->Start();
    Profile& profile = *manager->ActivePlayerProfile();
    profile.CreateBlank("Ada");

    // Starting a game counts it and saves at once, both locally and to the cloud, so a game that
    // is never finished still counts.
    profile.GameStarted();
    Settle();
    EXPECT_EQ(Stored()->GamesPlayed, 1);
    EXPECT_EQ(ReadFile(cloudFolder.Path() / "profile.sav"), ReadFile(ProfilePath()));

    // The arguments are the set, the score and the stars won. The return value is the set's best
    // before this game, so 0 now and 40 after the next one.
    EXPECT_EQ(profile.GameSummaryCount(2, 40, 1), 0) << "the high score before this game";
    EXPECT_EQ(raised, std::vector<std::int32_t>({40}));
    profile.GameStarted();
    // Equal to the best, so the score changes nothing, but the game and its two stars still count.
    EXPECT_EQ(profile.GameSummaryCount(2, 40, 2), 40);
    EXPECT_EQ(raised.size(), 1u) << "a tie is no new high score";
    Settle();
    const ProfileData stored = *Stored();
    EXPECT_EQ(stored.GamesPlayed, 2);
    EXPECT_EQ(stored.GamesWon, 2);
    EXPECT_EQ(stored.Stars, 2 + 1 + 2);
    EXPECT_EQ(stored.GlobalScore, 40);
    // Set 2 sits at index 1, as records follow the library order.
    EXPECT_EQ(stored.progressInfo[1].GamesPlayed, 2);
    EXPECT_EQ(stored.progressInfo[1].HighScore, 40);
    EXPECT_EQ(ReadFile(cloudFolder.Path() / "profile.sav"), ReadFile(ProfilePath()));
}

TEST_F(ProfileTest, StarsGlobalScoreUnlockAndRename) {
    auto manager = Manager();
    manager->Start();
    Profile& profile = *manager->ActivePlayerProfile();
    profile.CreateBlank("Ada");

    // The balance stops at zero instead of going below it.
    profile.StarsSink(5);
    EXPECT_EQ(profile.Stars(), 0) << "2 stars less 5 is 0, never negative";

    // A set's best rises while the stored sum is already higher: nothing reported, sum stored.
    profile.GetProgress(1)->HighScore = 30;
    ProfileData data = *profile.Data();
    data.GlobalScore = 100;
    profile.ProfileDataApply(data);
    // Adds up the sets' bests, 30 + 0 + 0. Since 30 is below the stored 100 no raise is announced,
    // but 30 replaces it, so the global score can go down.
    profile.GlobalScoreCalculate();
    EXPECT_TRUE(raised.empty());
    EXPECT_EQ(profile.GlobalScore(), 30);

    profile.StarsEarn(7);
    // The second argument is the price. 8 against 7 stars is refused with nothing taken; 5 is paid
    // and leaves 2.
    EXPECT_FALSE(profile.VillageUnlock(2, 8)) << "too few stars";
    EXPECT_EQ(profile.Stars(), 7);
    EXPECT_TRUE(profile.VillageUnlock(2, 5));
    EXPECT_EQ(profile.Stars(), 2);
    EXPECT_EQ(profile.GetVillagesUnlockedNumber(), 2);
    // The unlock saves by itself; no Save call stands between it and this read.
    EXPECT_EQ(Stored()->progressInfo[1].BuildingsUnlockedNumber(), 6);

    // An empty nick is refused and the old one stays. An accepted one is written to the file
    // straight away.
    EXPECT_FALSE(profile.Rename(""));
    EXPECT_EQ(profile.Nick(), "Ada");
    EXPECT_TRUE(profile.Rename("Bea"));
    EXPECT_EQ(Stored()->Nick, "Bea");
}

TEST_F(ProfileTest, NotPersistedWritesNothingButStillRaisesTheChange) {
    auto manager = Manager({1}, false);
    manager->Start();
    Profile& profile = *manager->ActivePlayerProfile();
    EXPECT_TRUE(profile.IsCreated()) << "an unpersisted profile exists from the start";
    // Start has already raised changes, so the count is taken here and only the one from Save is
    // measured.
    const int before = changes;
    profile.Save(false);
    EXPECT_EQ(changes, before + 1);
    EXPECT_FALSE(std::filesystem::exists(ProfilePath()));
}

TEST_F(ProfileTest, UnreadableProfileFileIsKeptAsideBeforeANewOneIsMade) {
    // The length, 2 + 12 + 2 bytes, is given so that the closing zero byte belongs to the file and
    // the later comparison covers it.
    const std::string garbage("\x9A\x11random bytes\xFF\x00", 16);
    WriteFile(ProfilePath(), garbage);
    // Takes the unnumbered name, so the new broken file has to move on to .1 and leave this one
    // alone.
    WriteFile(data.Path() / "profile.sav.broken", "an older one");
    auto manager = Manager();
    manager->Start();
    Profile& profile = *manager->ActivePlayerProfile();
    // After the move the profile looks like a fresh one, and a new one may be created under the
    // original file name.
    EXPECT_FALSE(profile.IsCreated());
    EXPECT_EQ(profile.BrokenFileKeptAs(), "profile.sav.broken.1");
    EXPECT_EQ(ReadFile(data.Path() / "profile.sav.broken.1"), garbage);
    EXPECT_EQ(ReadFile(data.Path() / "profile.sav.broken"), "an older one");
    EXPECT_NE(Log::Captured().find("Unable to load profile: "), std::string::npos);
    EXPECT_NE(Log::Captured().find("kept as"), std::string::npos);

    ASSERT_TRUE(profile.CreateBlank("Ada"));
    EXPECT_EQ(Stored()->Nick, "Ada");
    EXPECT_EQ(ReadFile(data.Path() / "profile.sav.broken.1"), garbage);
}

TEST_F(ProfileTest, UnreadableProfileThatCannotBeMovedIsNeverOverwritten) {
    WriteFile(ProfilePath(), "garbage");
    // Every set-aside name is taken, so the profile cannot be moved, even by root.
    for (int n = 0; n < kSetAsideLimit; ++n) WriteFile(data.Path() / SetAsideName("profile.sav", n), "kept");
    auto manager = Manager();
    manager->Start();
    Profile& profile = *manager->ActivePlayerProfile();
    // While the unreadable file cannot be moved, creating a profile would destroy it, so creation
    // is blocked and returns false with the bytes left as they were.
    EXPECT_TRUE(profile.IsCreationBlocked());
    EXPECT_FALSE(profile.CreateBlank("Ada"));
    EXPECT_EQ(ReadFile(ProfilePath()), "garbage");
    EXPECT_NE(Log::Captured().find("Unable to set aside profile: "), std::string::npos);
}

TEST_F(ProfileTest, CloudProfileTakenOverKeepsUnknownSetsAndIsSavedLocallyOnly) {
    test::TempFolder cloudFolder;
    UseCloud(cloudFolder.Path());
    auto manager = Manager({1, 2});
    manager->Start();
    Profile& profile = *manager->ActivePlayerProfile();
    profile.CreateBlank("Local");

    // The cloud copy holds set 2 and an unknown set 5 but lacks set 1, so one takeover exercises
    // reordering, keeping and adding.
    ProfileData cloudCopy;
    cloudCopy.Nick = "A";
    cloudCopy.Stars = 9;
    cloudCopy.GamesWon = 3;
    cloudCopy.GlobalScore = 250;
    cloudCopy.progressInfo.resize(2);
    cloudCopy.progressInfo[0].ResetToDefault(2);
    cloudCopy.progressInfo[0].HighScore = 250;
    cloudCopy.progressInfo[1].ResetToDefault(5);
    // Replaces the data in memory, merges it with the library's sets and saves it, all without a
    // separate Save call.
    profile.ProfileDataApply(cloudCopy);
    Settle();
    EXPECT_EQ(profile.Nick(), "A");
    EXPECT_EQ(profile.Stars(), 9);
    const auto& progress = profile.Data()->progressInfo;
    // Set 1 is added in first place, set 2 moves to second with its 250, and set 5 follows as the
    // unknown one.
    ASSERT_EQ(progress.size(), 3u);
    EXPECT_EQ(progress[0].VillageSetId, 1);
    EXPECT_EQ(progress[1].HighScore, 250);
    EXPECT_EQ(progress[2].VillageSetId, 5);
    EXPECT_EQ(Stored(), profile.Data());
    EXPECT_FALSE(std::filesystem::exists(cloudFolder.Path() / "profile.sav"));
}

}  // namespace
}  // namespace rh
