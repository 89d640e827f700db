#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "app/StartScreen.h"
#include "platform/scene/Engine.h"
#include "platform/sdl/OffscreenTarget.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiPointer.h"
#include "platform/sdl/SdlTestSupport.h"

namespace rh {
namespace {

TEST(Screenshot, WritesAPngOfTheStartScreen) {
    const auto file = std::filesystem::temp_directory_path() / ("rh_start_" + std::to_string(::getpid()) + ".png");
    std::string error;
    auto target = OffscreenTarget::Create(270, 480, &error);
    ASSERT_TRUE(target) << error;
    Engine engine;
    StartScreen start(engine);
    SceneRenderer renderer(target->Renderer(), std::string(ROLLHAVEN_TEST_CONTENT) + "/sprites");
    ASSERT_TRUE(OffscreenTarget::Screenshot(engine, renderer, *target, 3, file.string(), &error)) << error;

    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* png = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    EXPECT_EQ(png->w, 270);
    EXPECT_EQ(png->h, 480);
    EXPECT_LT(test::DifferingShare(png, target->Surface(), 0), 1e-9) << "the file holds the frame drawn";
    // A real picture: many colours, and the sky at the top is blue.
    std::set<Uint32> colours;
    for (int y = 0; y < png->h; y += 4)
        for (int x = 0; x < png->w; x += 4) colours.insert(test::PixelAt(png, x, y) & 0xFFFFFF);
    EXPECT_GT(colours.size(), 100u);
    const Uint32 sky = test::PixelAt(png, 5, 5);
    EXPECT_GT(sky & 0xFF, (sky >> 16) & 0xFF);
    SDL_FreeSurface(png);
    std::filesystem::remove(file);

    // The buttons sit where they are drawn: a tap on Quit's centre clicks it.
    int quits = 0;
    start.Quit().OnClick.AddListener([&](const ActionArgs&) { ++quits; });
    const Rect r = start.Quit().Object().GetComponent<RectTransform>()->CanvasRect();
    const Vec2 centre = r.Center() * (270.0f / 1080.0f);
    UiPointer pointer;
    pointer.Down(0, centre);
    pointer.Up(0, centre);
    EXPECT_EQ(quits, 1);
    EXPECT_NE(start.Tagline().Text().find("<sprite name=\"apple\">"), std::string::npos);
}

TEST(Screenshot, RejectsAnImpossibleFrameSizeAndAnUnwritablePath) {
    std::string error;
    EXPECT_FALSE(OffscreenTarget::Create(0, 100, &error));
    EXPECT_NE(error.find("0x100"), std::string::npos);
    auto target = OffscreenTarget::Create(10, 10, &error);
    ASSERT_TRUE(target);
    EXPECT_FALSE(target->SavePng("/nonexistent-dir/x.png", &error));
    EXPECT_NE(error.find("/nonexistent-dir/x.png"), std::string::npos);
}

}  // namespace
}  // namespace rh
