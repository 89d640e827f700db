/*
 * Plays the menu's cloud check from entering the menu to the player's choice, with a temporary
 * folder as the cloud. A test first chooses whether there is a cloud, then builds the scene,
 * enters the menu and lets the answer arrive; that order matters because the scene takes its
 * pointers from the stores as they are at that time. What the player would see is read from the
 * active flags of the loading, unavailable and prompt objects, from the labels and from the
 * recorded alerts.
 */
#include "persistence/CloudPromptController.h"
#include "persistence/MenuCloudController.h"
#include "persistence/ProfilesManager.h"
#include "persistence/StoresFixture.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Label.h"

namespace rh {
namespace {

// The menu's cloud check on a small scene: the menu root with the loading indicator, the
// unavailable note and the prompt with its three labels; the stores and the profiles provided
// as the app provides them.
class MenuCloudTest : public test::StoresFixture {
protected:
    // Called by each test and not from a SetUp, because the stores must be final first: the
    // profiles and the engine's services keep working with the pointer handed over here.
    void Build() {
        engine = std::make_unique<Engine>();
        profiles = std::make_unique<ProfilesManager>(stores.get(), std::vector<std::int32_t>{1, 2});
        profiles->Start();
        profiles->ActivePlayerProfile()->CreateBlank("Local");
        engine->Services().Provide<PersistentStores>(stores.get());
        engine->Services().Provide<ProfilesManager>(profiles.get());
        engine->Services().Provide<NativeAlert>(&alert);

        SceneObject& menu = engine->CreateObject("Menu");
        // Inactive while it is put together, so the check cannot start before the controller has
        // its three references; EnterMenu switches it on.
        menu.SetActive(false);
        loading = &engine->CreateObject("Loading", &menu);
        unavailable = &engine->CreateObject("Unavailable", &menu);
        SceneObject& promptObject = engine->CreateObject("Prompt", &menu);
        prompt = &promptObject.AddComponent<CloudPromptController>();
        prompt->EmpireName = &engine->CreateObject("Nick", &promptObject).AddComponent<Label>();
        prompt->GamesPlayedCounter = &engine->CreateObject("Games", &promptObject).AddComponent<Label>();
        prompt->GlobalScoreCounter = &engine->CreateObject("Score", &promptObject).AddComponent<Label>();
        controller = &menu.AddComponent<MenuCloudController>();
        controller->LoadingIndicator = loading;
        controller->CloudUnavailablePrompt = unavailable;
        controller->CloudAvailablePrompt = prompt;
        menuObject = &menu;
    }
    // The menu is entered; the check starts on the next frame.
    void EnterMenu() {
        menuObject->SetActive(true);
        engine->Tick(1.0f / 60.0f);
    }
    // The cloud's answers arrive and a frame passes.
    void Answer() {
        Settle();
        engine->Tick(1.0f / 60.0f);
    }
    // Taken down from user to used: the scene works with the profiles and the stores, and the
    // profiles with the stores, which the base class handles last.
    void TearDown() override {
        engine.reset();
        profiles.reset();
        StoresFixture::TearDown();
    }
    void PutCloudCopy(const std::filesystem::path& folder) {
        ProfileData copy;
        copy.Nick = "A";
        copy.GamesPlayed = 8;
        // Differs from the games played, so a label showing the wrong counter is caught.
        copy.GamesWon = 3;
        copy.GlobalScore = 250;
        copy.Stars = 6;
        // One entry only, reset with 2, whereas Build gives the profiles 1 and 2. Once the copy is
        // used the list has two entries, and the 250 set here sits at index 1.
        copy.progressInfo.resize(1);
        copy.progressInfo[0].ResetToDefault(2);
        copy.progressInfo[0].HighScore = 250;
        // Encoded by the stores' own function, so the file has the form the cloud load expects.
        const auto bytes = PersistentStores::ProfileEncode(copy);
        WriteFile(folder / "profile.sav", std::string(bytes.begin(), bytes.end()));
    }

    std::unique_ptr<Engine> engine;
    std::unique_ptr<ProfilesManager> profiles;
    SceneObject* menuObject = nullptr;
    SceneObject* loading = nullptr;
    SceneObject* unavailable = nullptr;
    CloudPromptController* prompt = nullptr;
    MenuCloudController* controller = nullptr;
};

TEST_F(MenuCloudTest, WithoutCloudSavesTheUnavailableNoteShowsAtOnceWithoutAlert) {
    Build();
    EnterMenu();
    EXPECT_FALSE(loading->ActiveSelf());
    // No answer has been waited for: one frame after entering, the note is already up. Having no
    // cloud is not an error, hence no alert.
    EXPECT_TRUE(unavailable->ActiveSelf());
    EXPECT_FALSE(prompt->Object().ActiveSelf());
    EXPECT_TRUE(alert.shown.empty());
}

TEST_F(MenuCloudTest, CloudCopyIsOfferedWithItsNickWinsAndScore) {
    test::TempFolder cloudFolder;
    PutCloudCopy(cloudFolder.Path());
    UseCloud(cloudFolder.Path());
    Build();
    EnterMenu();
    EXPECT_TRUE(loading->ActiveSelf()) << "waiting for the answer; the menu is not held";
    Answer();
    EXPECT_FALSE(loading->ActiveSelf());
    EXPECT_FALSE(unavailable->ActiveSelf());
    ASSERT_TRUE(prompt->Object().ActiveSelf());
    EXPECT_EQ(prompt->EmpireName->Text(), "A");
    EXPECT_EQ(prompt->GamesPlayedCounter->Text(), "3") << "games won, not played";
    EXPECT_EQ(prompt->GlobalScoreCounter->Text(), "250");
}

TEST_F(MenuCloudTest, UsingTheCloudReplacesTheLocalProfileLocallyOnly) {
    test::TempFolder cloudFolder;
    PutCloudCopy(cloudFolder.Path());
    const std::string cloudBytes = ReadFile(cloudFolder.Path() / "profile.sav");
    UseCloud(cloudFolder.Path());
    Build();
    EnterMenu();
    Answer();
    // The player's choice on the prompt, not the fixture's function of the same name that sets the
    // cloud folder.
    prompt->UseCloud();
    Settle();
    const Profile& profile = *profiles->ActivePlayerProfile();
    EXPECT_EQ(profile.Nick(), "A");
    EXPECT_EQ(profile.Stars(), 6);
    EXPECT_EQ(profile.GamesPlayed(), 8);
    ASSERT_EQ(profile.Data()->progressInfo.size(), 2u);
    EXPECT_EQ(profile.Data()->progressInfo[1].HighScore, 250);
    std::optional<ProfileData> stored;
    // Read back from the stores, which shows that the replacement was saved locally and not just
    // made in memory.
    ASSERT_TRUE(stores->ProfileLocalLoad(stored));
    EXPECT_EQ(stored, profile.Data());
    EXPECT_EQ(ReadFile(cloudFolder.Path() / "profile.sav"), cloudBytes) << "the cloud copy is not rewritten";
    ASSERT_EQ(alert.shown.size(), 1u);
    EXPECT_EQ(alert.shown[0], std::make_pair(stores->msgCloudLoadedSuccess, std::string()));
    EXPECT_FALSE(prompt->Object().ActiveSelf());
}

TEST_F(MenuCloudTest, KeepingTheLocalProfileWritesNothing) {
    test::TempFolder cloudFolder;
    PutCloudCopy(cloudFolder.Path());
    UseCloud(cloudFolder.Path());
    Build();
    // Read after Build, which creates the local profile, and before the menu is entered, so any
    // write by the check or the choice would show.
    const std::string localBytes = ReadFile(ProfilePath());
    EnterMenu();
    Answer();
    prompt->UseLocal();
    Settle();
    EXPECT_EQ(profiles->ActivePlayerProfile()->Nick(), "Local");
    EXPECT_EQ(ReadFile(ProfilePath()), localBytes);
    EXPECT_TRUE(alert.shown.empty());
    EXPECT_FALSE(prompt->Object().ActiveSelf());
}

TEST_F(MenuCloudTest, MissingCloudFolderAlertsOnceAndTheMenuStaysUsable) {
    test::TempFolder root;
    // A path that is never created: a cloud is configured, but its folder cannot be found.
    UseCloud(root.Path() / "gone");
    Build();
    EnterMenu();
    Answer();
    EXPECT_TRUE(unavailable->ActiveSelf());
    EXPECT_FALSE(loading->ActiveSelf());
    EXPECT_FALSE(prompt->Object().ActiveSelf());
    ASSERT_EQ(alert.shown.size(), 1u);
    EXPECT_EQ(alert.shown[0].first, stores->msgCloudLoadError);
    // The alert's second text has to name the missing folder, so the player can tell which one is
    // meant.
    EXPECT_NE(alert.shown[0].second.find("gone"), std::string::npos) << alert.shown[0].second;
}

}  // namespace
}  // namespace rh
