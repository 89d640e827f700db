/*
 * Checks that a screenshot request waits for a drawn frame and then saves exactly that frame. The
 * service shares the target's SDL renderer with the scene renderer, and the order is request,
 * draw, capture. Results arrive through callbacks that write into local variables, which therefore
 * have to outlive the requests.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "platform/scene/Engine.h"
#include "platform/sdl/OffscreenTarget.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/sdl/SdlScreenshotService.h"
#include "platform/sdl/SdlTestSupport.h"
#include "platform/sdl/ShippedContent.h"

namespace rh {
namespace {

TEST(SdlScreenshotService, SavesTheFrameJustDrawnAndRefusesPaths) {
    const auto folder = std::filesystem::temp_directory_path() / ("rh_shots_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::string error;
    auto target = OffscreenTarget::Create(135, 240, &error);
    ASSERT_TRUE(target) << error;
    test::ShippedContent shipped;  // the start panel, something worth drawing
    ASSERT_TRUE(shipped.faults.empty());
    Engine& engine = shipped.engine;
    SceneRenderer renderer(target->Renderer(), std::string(ROLLHAVEN_TEST_CONTENT) + "/sprites");
    SdlScreenshotService shots(target->Renderer(), folder);

    std::string bad;
    // A refused name is answered within the call itself, as the next line reads the reason at
    // once. The callback's second argument is the reason on failure and the path on success.
    shots.SaveNextFrame("../escape.png", [&](bool saved, const std::string& why) { bad = saved ? "saved" : why; });
    EXPECT_NE(bad.find("not a plain file name"), std::string::npos);

    bool saved = false;
    std::string where;
    shots.SaveNextFrame("QBTN_screenshot.png", [&](bool ok, const std::string& path) {
        saved = ok;
        where = path;
    });
    EXPECT_FALSE(saved) << "nothing before a frame is drawn";
    engine.Tick(1.0f / 60.0f);
    renderer.Draw(engine);
    // Capturing comes after Draw, since it takes what the renderer has just drawn; this call also
    // runs the waiting callback.
    shots.CaptureDrawnFrame();
    ASSERT_TRUE(saved) << where;
    EXPECT_EQ(where, (folder / "QBTN_screenshot.png").string());
    // An answered request leaves the queue, so later frames are not saved again.
    EXPECT_FALSE(shots.HasRequests());

    SDL_Surface* loaded = IMG_Load(where.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* png = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    EXPECT_LT(test::DifferingShare(png, target->Surface(), 0), 1e-9) << "the file holds the frame drawn";
    SDL_FreeSurface(png);
    // No file with the .partial ending may stay beside the finished picture.
    EXPECT_FALSE(std::filesystem::exists(folder / "QBTN_screenshot.png.partial"));
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace rh
