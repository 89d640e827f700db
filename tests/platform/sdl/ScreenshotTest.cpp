/*
 * Takes the shipped main menu through a screenshot to a PNG, compares the file with the frame
 * still held by the target, and then taps the buttons at the places where they are drawn. The
 * picture checks use the scene as loaded, before any tap can change it. A second test covers the
 * refusals: a frame size of zero and a path that cannot be written, each of which must name its
 * cause in the error text.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "platform/scene/Engine.h"
#include "platform/sdl/OffscreenTarget.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiPointer.h"
#include "platform/sdl/SdlTestSupport.h"
#include "platform/sdl/ShippedContent.h"
#include "shell/MainMenu.h"

namespace rh {
namespace {

TEST(Screenshot, WritesAPngOfTheMainMenu) {
    const auto file = std::filesystem::temp_directory_path() / ("rh_start_" + std::to_string(::getpid()) + ".png");
    std::string error;
    auto target = OffscreenTarget::Create(270, 480, &error);
    ASSERT_TRUE(target) << error;
    test::ShippedContent shipped;
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    ASSERT_TRUE(shipped.faults.empty()) << shipped.faults.front().ToString();
    Engine& engine = shipped.engine;
    MainMenu* start = MainMenu::Shown(engine);
    ASSERT_NE(start, nullptr) << "the scene Main shows the main menu (no profile service: nobody to name)";
    // Stops here if a button is not bound; Play and Quit are dereferenced further down.
    ASSERT_TRUE(start->Play && start->Resume && start->Quit && start->Settings && start->Progress);
    SceneRenderer renderer(target->Renderer(), std::string(ROLLHAVEN_TEST_CONTENT) + "/sprites");
    ASSERT_TRUE(OffscreenTarget::Screenshot(engine, renderer, *target, 3, file.string(), &error)) << error;

    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* png = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    EXPECT_EQ(png->w, 270);
    EXPECT_EQ(png->h, 480);
    // With no tolerance, one differing pixel of 129600 would already give a share of about
    // 0.000008, so this demands an exact match.
    EXPECT_LT(test::DifferingShare(png, target->Surface(), 0), 1e-9) << "the file holds the frame drawn";
    // A real picture: many colours, and the sky at the top is blue.
    std::set<Uint32> colours;
    // Every fourth pixel in both directions is enough for a colour count: 68 x 120 = 8160 samples.
    for (int y = 0; y < png->h; y += 4)
        for (int x = 0; x < png->w; x += 4) colours.insert(test::PixelAt(png, x, y) & 0xFFFFFF);
    EXPECT_GT(colours.size(), 100u);
    const Uint32 sky = test::PixelAt(png, 5, 5);
    EXPECT_GT(sky & 0xFF, (sky >> 16) & 0xFF);
    SDL_FreeSurface(png);
    std::filesystem::remove(file);

    // The buttons sit where they are drawn: a tap on Quit's centre clicks it, and its click,
    // bound in content, asks the host to quit (at once here: without the game scene there is no
    // popups layer to ask the player in). Play does not.
    auto centreOf = [](const Button& b) {
        // Turns canvas units into frame pixels: 270 / 1080 = 0.25, so a centre at (540, 800) is
        // tapped at (135, 200).
        return b.Object().GetComponent<RectTransform>()->CanvasRect().Center() * (270.0f / 1080.0f);
    };
    UiPointer pointer{engine};
    pointer.Down(0, centreOf(*start->Play));
    pointer.Up(0, centreOf(*start->Play));
    // Has to be checked before Quit is tapped, or it could not show that Play leaves the host
    // running.
    EXPECT_FALSE(shipped.host.QuitRequested());
    pointer.Down(0, centreOf(*start->Quit));
    pointer.Up(0, centreOf(*start->Quit));
    EXPECT_TRUE(shipped.host.QuitRequested());
    const SceneObject* tagline = engine.Find("Menu/MenuCanvas/SafeArea/MainMenu/Tagline/Text");
    ASSERT_NE(tagline, nullptr);
    // Text() gives back the markup as written, with the sprite tag still in it.
    EXPECT_NE(tagline->GetComponent<Label>()->Text().find("<sprite name=\"apple\">"), std::string::npos);
}

TEST(Screenshot, RejectsAnImpossibleFrameSizeAndAnUnwritablePath) {
    std::string error;
    EXPECT_FALSE(OffscreenTarget::Create(0, 100, &error));
    EXPECT_NE(error.find("0x100"), std::string::npos);
    auto target = OffscreenTarget::Create(10, 10, &error);
    ASSERT_TRUE(target);
    EXPECT_FALSE(target->SavePng("/nonexistent-dir/x.png", &error));
    // The error string is reused, so looking for this path also shows that a new message was
    // written.
    EXPECT_NE(error.find("/nonexistent-dir/x.png"), std::string::npos);
}

}  // namespace
}  // namespace rh
