/*
 * Runs the settings against a key-value store in a temporary folder and checks what a later start
 * would read. Each test starts an AppSettings on the fixture's store, then looks at the live
 * values, at a second AppSettings on the same store, or at the file itself through another store
 * opened on the folder. The log is captured meanwhile, so a test can search it for a warning.
 */
#include <gtest/gtest.h>

#include "persistence/AppSettings.h"
#include "platform/log/Log.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/storage/TempFolder.h"
#include "platform/storage/XmlRecordSerializer.h"

namespace rh {
namespace {

class AppSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEchoToStderr(false);
        Log::SetCapture(true);
        Log::ClearCaptured();
    }
    void TearDown() override {
        Log::SetCapture(false);
        Log::SetEchoToStderr(true);
    }
    AppSettings::Config Config(std::size_t hints = 3) {
        AppSettings::Config config;
        config.languageName = "en";
        config.menuHintsCount = hints;
        return config;
    }
    // What a fresh start finds in the store's file.
    SettingsData StoredOnDisk() {
        // A second store on the same folder reads the file anew, so a value held only in the
        // memory of the fixture's store does not pass for a saved one.
        KeyValueStore reopened(folder.Path());
        return XmlRecordSerializer::FromXml<SettingsData>(reopened.Get("__Settings"));
    }

    // Must stay above the store, whose initialiser takes this path; destruction runs in reverse,
    // so the store goes before its folder.
    test::TempFolder folder;
    KeyValueStore store{folder.Path()};
};

TEST_F(AppSettingsTest, FirstStartSavesTheDefaults) {
    AppSettings settings(&store, Config());
    settings.Start();
    const SettingsData stored = StoredOnDisk();
    EXPECT_EQ(stored.Version, 1);
    EXPECT_EQ(stored.LanguageName, "en");
    EXPECT_TRUE(stored.IsTutorialEnabled);
    EXPECT_FLOAT_EQ(stored.SoundLevel, 0.75f);
    EXPECT_FLOAT_EQ(stored.MusicLevel, 0.75f);
    EXPECT_FALSE(stored.IsRollInstant);
    EXPECT_EQ(stored.TutorialStepsCompletion, std::vector<bool>(3, false));
    EXPECT_EQ(stored, settings.Current);
}

TEST_F(AppSettingsTest, ChangesLastAndAChangedHintListIsForgotten) {
    {
        AppSettings settings(&store, Config());
        settings.Start();
        settings.Current.IsRollInstant = true;
        settings.Current.SoundLevel = 0.3f;
        settings.Current.CloudFolder = "/somewhere/synced";
        // No separate save follows the three assignments above: this call or the end of the block
        // has to store them too.
        settings.TutorialStepComplete(1);
    }
    AppSettings again(&store, Config());
    again.Start();
    EXPECT_TRUE(again.Current.IsRollInstant);
    EXPECT_FLOAT_EQ(again.Current.SoundLevel, 0.3f);
    EXPECT_EQ(again.Current.CloudFolder, "/somewhere/synced");
    EXPECT_EQ(again.Current.TutorialStepsCompletion, std::vector<bool>({false, true, false}));

    AppSettings moreHints(&store, Config(4));
    // Three stored flags do not fit four hints. The load still succeeds and only the list is
    // replaced, by four unset flags, so hint 1 counts as unseen again while IsRollInstant stays.
    EXPECT_TRUE(moreHints.Load());
    EXPECT_EQ(moreHints.Current.TutorialStepsCompletion, std::vector<bool>(4, false));
    EXPECT_TRUE(moreHints.Current.IsRollInstant);
}

TEST_F(AppSettingsTest, HintsTurnTheTutorialOffWhenAllAreSeen) {
    AppSettings settings(&store, Config(2));
    settings.Start();
    EXPECT_TRUE(settings.TutorialIsEnableAndNotComleted(0));
    settings.TutorialStepComplete(0);
    EXPECT_FALSE(settings.TutorialIsEnableAndNotComleted(0));
    EXPECT_TRUE(settings.Current.IsTutorialEnabled);
    // Hint 0 alone left the tutorial on; the second of two completes the list, and that switches
    // it off.
    settings.TutorialStepComplete(1);
    EXPECT_FALSE(settings.Current.IsTutorialEnabled);
    EXPECT_FALSE(StoredOnDisk().IsTutorialEnabled) << "saved";

    // Off and on again: every hint shows again.
    settings.TutorialDisable();
    settings.TutorialEnable();
    settings.TutorialResetCompletion();
    EXPECT_TRUE(settings.TutorialIsEnableAndNotComleted(0));
    EXPECT_TRUE(settings.TutorialIsEnableAndNotComleted(1));
}

TEST_F(AppSettingsTest, UnparsableTextIsKeptAsideAndTheDefaultsUsed) {
    store.Set("__Settings", "<SettingsData><SoundLevel>loud</SoundLevel></SettingsData>");
    // Takes the plain name for kept text, so the new bad text has to move on to the suffix .1 and
    // leave this one alone.
    store.Set("__Settings.broken", "an older bad text");
    store.Flush();
    AppSettings settings(&store, Config());
    settings.Start();
    EXPECT_EQ(settings.BrokenTextKeptAs(), "__Settings.broken.1");
    EXPECT_FLOAT_EQ(settings.Current.SoundLevel, 0.75f);
    KeyValueStore reopened(folder.Path());
    EXPECT_EQ(reopened.Get("__Settings.broken.1"), "<SettingsData><SoundLevel>loud</SoundLevel></SettingsData>");
    EXPECT_EQ(reopened.Get("__Settings.broken"), "an older bad text");
    EXPECT_EQ(StoredOnDisk(), settings.Current) << "the defaults take the entry's place";
    EXPECT_NE(Log::Captured().find("The settings could not be read"), std::string::npos);
}

}  // namespace
}  // namespace rh
