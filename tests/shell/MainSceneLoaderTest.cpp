#include <gtest/gtest.h>

#include "game/GameController.h"
#include "game/GameTypes.h"
#include "platform/app/StandardSystems.h"
#include "platform/content/ContentLoader.h"
#include "platform/content/EngineTypes.h"
#include "platform/ui/OpacityGroup.h"
#include "shell/MainMenu.h"
#include "shell/MainSceneLoader.h"
#include "shell/ProgressBar.h"

namespace rh {
namespace {

constexpr float kStep = 1.0f / 60.0f;

TEST(MainSceneLoader, TheBarShowsTheLoadsProgressOverItsFirstNinetyPercent) {
    for (const auto& [load, bar] : {std::pair{0.0f, 0.0f}, {0.45f, 0.5f}, {0.9f, 1.0f}, {1.0f, 1.0f}, {-1.0f, 0.0f}})
        EXPECT_FLOAT_EQ(MainSceneLoader::BarValue(load), bar) << load;
}

/// The shipped loading scene, run frame by frame as the app starts.
class ShippedLoading : public ::testing::Test {
protected:
    ShippedLoading() {
        StandardSystems::AddTo(engine);
        RegisterEngineTypes(registry);
        RegisterGameTypes(registry);
        content.Load(ROLLHAVEN_TEST_CONTENT, faults);
        engine.Services().Provide<TemplateLibrary>(&content.Templates());
        if (faults.empty()) content.Templates().LoadScene("Loading", engine, &faults);
        loader = engine.FindObjectOfType<MainSceneLoader>();
    }

    ComponentRegistry registry;
    ContentLoader content{registry};
    Engine engine;
    ContentFaults faults;
    MainSceneLoader* loader = nullptr;
};

TEST_F(ShippedLoading, BuildsTheMainSceneUnderTheBarThenFadesTheMenuInAndLeaves) {
    ASSERT_TRUE(faults.empty()) << faults.front().ToString();
    ASSERT_NE(loader, nullptr);
    ProgressBar* bar = loader->progressBar;
    ASSERT_NE(bar, nullptr);
    bool builtBeforeAwake = false;
    loader->OnScenesBuilt.Connect([&] {
        // Built, but nothing of it has woken: the menu's flow is not yet a service.
        builtBeforeAwake = GameController::Instance(engine) == nullptr && !MainMenu::Shown(engine);
    });
    // The first frame only sets the bar to 0; then one scene is built per frame.
    engine.Tick(kStep);
    EXPECT_FLOAT_EQ(bar->FillPercentage(), 0.0f);
    engine.Tick(kStep);
    EXPECT_FLOAT_EQ(bar->FillPercentage(), 0.5f) << "Main of Main and Gameplay: a load at 0.45";
    engine.Tick(kStep);
    EXPECT_FLOAT_EQ(bar->FillPercentage(), 1.0f) << "both built: a load at 0.9";
    EXPECT_FALSE(builtBeforeAwake);
    engine.Tick(kStep);
    EXPECT_TRUE(builtBeforeAwake);

    SceneObject* menu = engine.Find(loader->MenuPath);
    ASSERT_NE(menu, nullptr);
    OpacityGroup* group = menu->GetComponent<OpacityGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_FLOAT_EQ(group->alpha, 0.0f);
    EXPECT_NE(MainMenu::Shown(engine), nullptr);
    EXPECT_FALSE(loader->loadingCanvas.Get()->ActiveSelf()) << "the bar is hidden as the menu fades in";

    // Linear over 0.4 s: halfway at 0.2 s, whole by 0.4 s, and then the loading scene goes.
    int frames = 0;
    const ObjectRef loading = loader->Object().Ref();
    while (frames < 12) {
        engine.Tick(kStep);
        ++frames;
    }
    EXPECT_NEAR(group->alpha, 0.5f, 0.01f);
    while (loading.Get() && frames < 60) {
        engine.Tick(kStep);
        ++frames;
    }
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
    EXPECT_GE(frames, 23);
    EXPECT_LE(frames, 25) << "about 0.4 s at 60 frames a second";
    EXPECT_EQ(loading.Get(), nullptr);
}

}  // namespace
}  // namespace rh
