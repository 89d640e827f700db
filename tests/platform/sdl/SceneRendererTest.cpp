/*
 * Draws hand-built scenes through the real SDL renderer into an offscreen target and judges the
 * result by reading pixels back. Most tests create a target, fill an Engine with objects, draw,
 * flush and then probe the surface; one calls the label layout directly and checks piece positions
 * instead. Where probe positions matter, the canvas reference size equals the target size, so
 * canvas units are pixels. The flush has to come between drawing and reading, because SDL may
 * still hold queued commands.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/sdl/FontLibrary.h"
#include "platform/sdl/LabelRenderer.h"
#include "platform/sdl/OffscreenTarget.h"
#include "platform/sdl/SvgSprites.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/OpacityGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/sdl/SdlTestSupport.h"

namespace rh {
namespace {

const std::string kSprites = std::string(ROLLHAVEN_TEST_CONTENT) + "/sprites";
// This path is read by the comparison and also written when ROLLHAVEN_UPDATE_GOLDEN is set.
const std::string kGolden = std::string(ROLLHAVEN_TEST_DATA) + "/sdl/small_scene.png";

// Anchor and pivot are both {0, 0}, so r is measured from the parent's top left corner with y
// growing downwards. The sprite name doubles as the object name, which is what lets a test find
// "Canvas/apple" later.
SceneObject& UiImage(Engine& engine, SceneObject& parent, const char* sprite, Rect r, Color c = Color::White()) {
    SceneObject& o = engine.CreateObject(sprite, &parent);
    o.AddComponent<RectTransform>().Place({0, 0}, {r.w, r.h}, {r.x, r.y}, {0, 0});
    auto& image = o.AddComponent<Image>();
    image.sprite = sprite;
    image.color = c;
    return o;
}

/// A small scene without text (fonts differ between machines): a world sprite under the
/// camera, then UI images with tint, an opacity group and a plain rectangle.
void BuildSmallScene(Engine& engine) {
    SceneObject& cam = engine.CreateObject("Camera");
    // The size is half the visible height: 4 units over 480 rows give 120 px a unit, so the field
    // below is 240 px wide and sits 120 px off the middle.
    cam.AddComponent<Camera>().orthographicSize = 2.0f;
    SceneObject& field = engine.CreateObject("Field");
    auto& sr = field.AddComponent<SpriteRenderer>();
    sr.sprite = "field";
    sr.size = {2.0f, 1.56f};
    field.localPosition = {0.0f, 1.0f, 0.0f};

    SceneObject& root = engine.CreateObject("Canvas");
    root.AddComponent<Canvas>();
    UiImage(engine, root, "apple", {40, 1100, 300, 300});
    UiImage(engine, root, "stone", {390, 1100, 300, 300}, {0.6f, 0.8f, 1.0f, 1.0f});
    SceneObject& faded = UiImage(engine, root, "gold", {740, 1100, 300, 300});
    faded.AddComponent<OpacityGroup>().alpha = 0.5f;
    SceneObject& bar = engine.CreateObject("Bar", &root);
    // Anchor and pivot at {0, 1} hold the bar against the bottom edge of the canvas.
    bar.AddComponent<RectTransform>().Place({0, 1}, {1080, 200}, {0, 0}, {0, 1});
    bar.AddComponent<Image>().color = {0.2f, 0.5f, 0.3f, 1.0f};
    // The rect is relative to the bar, not the canvas: 440 + 200 + 440 = 1080 centres the picture
    // across it.
    UiImage(engine, bar, "hud_turn_end", {440, 0, 200, 200});
}

TEST(SceneRenderer, SmallSceneMatchesTheStoredImage) {
    std::string error;
    auto target = OffscreenTarget::Create(270, 480, &error);
    ASSERT_TRUE(target) << error;
    Engine engine;
    BuildSmallScene(engine);
    SceneRenderer renderer(target->Renderer(), kSprites);
    engine.Tick(1.0f / 60.0f);
    renderer.Draw(engine);
    SDL_RenderFlush(target->Renderer());

    // An updating run overwrites the stored image and then goes on to compare with it, so it also
    // checks that the saved file loads back as the same picture.
    if (std::getenv("ROLLHAVEN_UPDATE_GOLDEN")) {
        ASSERT_TRUE(target->SavePng(kGolden, &error)) << error;
    }
    SDL_Surface* loaded = IMG_Load(kGolden.c_str());
    ASSERT_NE(loaded, nullptr) << "missing " << kGolden << " (make it with ROLLHAVEN_UPDATE_GOLDEN=1)";
    // A PNG may load in another pixel layout, so it is converted to the one the comparison and the
    // channel masks rely on. The conversion makes a new surface, which is why both are freed
    // separately.
    SDL_Surface* golden = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    // Anti-aliasing may move by a level or two between library builds; shapes may not.
    const double share = test::DifferingShare(target->Surface(), golden, 8);
    // One percent of 270 x 480 is 1296 pixels, room for scattered edge differences but not for a
    // missing shape.
    EXPECT_LT(share, 0.01) << "share of differing pixels";

    // And the comparison itself sees a real change: tint the apple and compare again.
    engine.Find("Canvas/apple")->GetComponent<Image>()->color = {0.0f, 0.0f, 1.0f, 1.0f};
    // There is no tick in between: the new colour has to show from drawing alone. The apple's
    // square is about 75 x 75 = 5625 pixels, over 4% of the frame, so its change can clear the 1%
    // limit.
    renderer.Draw(engine);
    SDL_RenderFlush(target->Renderer());
    EXPECT_GT(test::DifferingShare(target->Surface(), golden, 8), 0.01);
    SDL_FreeSurface(golden);
}

TEST(SceneRenderer, BrokenOrMissingSpriteIsReportedByFileAndDrawnAsPlaceholder) {
    // The process id keeps test processes running at the same time out of each other's folder.
    const auto dir = std::filesystem::temp_directory_path() / ("rh_sprites_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the renderer looks for it. The markup is cut off on purpose and cannot be parsed.
    std::ofstream(dir / "broken.svg") << "<svg xmlns='http://www.w3.org/2000/svg' width='10' <<<";
    std::string error;
    auto target = OffscreenTarget::Create(100, 100, &error);
    ASSERT_TRUE(target) << error;
    Engine engine;
    SceneObject& root = engine.CreateObject("Canvas");
    root.AddComponent<Canvas>().referenceResolution = {100, 100};
    UiImage(engine, root, "broken", {0, 0, 50, 100});
    UiImage(engine, root, "missing", {50, 0, 50, 100});
    SceneRenderer renderer(target->Renderer(), dir.string());
    renderer.clearColor = Color::Black();
    Log::SetCapture(true);
    // Starts from an empty capture, so messages from earlier code cannot satisfy or spoil the
    // checks below.
    Log::ClearCaptured();
    renderer.Draw(engine);
    // The second frame meets the same bad sprites again; without it the "reported once" check
    // would prove nothing about repeated drawing.
    renderer.Draw(engine);
    const std::string log = Log::Captured();
    Log::SetCapture(false);
    EXPECT_NE(log.find((dir / "broken.svg").string()), std::string::npos) << log;
    EXPECT_NE(log.find((dir / "missing.svg").string()), std::string::npos) << log;
    // The first and the last occurrence are at the same position only if the name appears a single
    // time.
    EXPECT_EQ(log.find("broken.svg"), log.rfind("broken.svg")) << "reported once";
    SDL_RenderFlush(target->Renderer());
    // Both halves show the magenta placeholder, not the black background.
    for (int x : {25, 75}) {
        // x 25 and 75 are the middles of the two 50 px wide images, the broken one on the left and
        // the missing one on the right.
        const Uint32 p = test::PixelAt(target->Surface(), x, 20);
        // Red is in bits 16 to 23 and blue in bits 0 to 7. The black background gives 0 for both,
        // so the loose limits still tell it from the placeholder.
        EXPECT_GT((p >> 16) & 0xFF, 100u) << x;
        EXPECT_GT(p & 0xFF, 60u) << x;
    }
    std::filesystem::remove_all(dir);
}

TEST(SceneRenderer, LabelDrawsWrappedTextAndInlineSpritesInItsRect) {
    std::string error;
    auto target = OffscreenTarget::Create(200, 200, &error);
    ASSERT_TRUE(target) << error;
    Engine engine;
    SceneObject& root = engine.CreateObject("Canvas");
    root.AddComponent<Canvas>().referenceResolution = {200, 200};
    SceneObject& o = engine.CreateObject("Label", &root);
    // The label's rect covers rows 0 to 99 only, leaving the lower half of the target to show any
    // overflow.
    o.AddComponent<RectTransform>().Place({0, 0}, {200, 100}, {0, 0}, {0, 0});
    auto& label = o.AddComponent<Label>();
    label.fontSize = 20;
    label.hAlign = Label::HAlign::Left;
    label.vAlign = Label::VAlign::Top;
    label.color = Color::White();
    label.SetText("<sprite name=\"apple\"> word word word word word word");
    SceneRenderer renderer(target->Renderer(), kSprites);
    ASSERT_TRUE(renderer.Fonts().Ok());
    renderer.clearColor = Color::Black();
    renderer.Draw(engine);
    SDL_RenderFlush(target->Renderer());
    SDL_Surface* s = target->Surface();
    // A row counts as lit if any pixel differs from black; the mask drops alpha, which would
    // otherwise make an opaque black pixel count.
    auto rowLit = [&](int y) {
        for (int x = 0; x < 200; ++x)
            if ((test::PixelAt(s, x, y) & 0xFFFFFF) != 0) return true;
        return false;
    };
    int litRows = 0;
    for (int y = 0; y < 200; ++y) litRows += rowLit(y) ? 1 : 0;
    // Counts rows rather than lines: a single line at size 20 should not light more than 30 of
    // them.
    EXPECT_GT(litRows, 30) << "the text wraps to more than one line";
    // The rect ends at row 100; starting at 110 leaves ten rows of slack for glyph overhang.
    for (int y = 110; y < 200; ++y) EXPECT_FALSE(rowLit(y)) << "nothing below the text block, row " << y;
    // The apple's red body sits at the start of the first line.
    bool red = false;
    for (int y = 0; y < 30 && !red; ++y)
        for (int x = 0; x < 30 && !red; ++x) {
            const Uint32 p = test::PixelAt(s, x, y);
            // White text cannot pass for the apple: its red and green are equal, also on grey
            // smoothed edges, so red above 160 rules out green below 110.
            red = ((p >> 16) & 0xFF) > 160 && ((p >> 8) & 0xFF) < 110;
        }
    EXPECT_TRUE(red);
}

}  // namespace
}  // namespace rh

namespace rh {
namespace {

TEST(LabelRenderer, WrapsOnlyAtBlanksAndKeepsGluedSpritesWithTheirWord) {
    std::string error;
    auto target = OffscreenTarget::Create(64, 64, &error);
    ASSERT_TRUE(target) << error;
    SvgSprites sprites(target->Renderer(), kSprites);
    FontLibrary fonts;
    ASSERT_TRUE(fonts.Ok());
    LabelRenderer labels(target->Renderer(), fonts, sprites);
    TTF_Font* font = fonts.Get(false, 20);
    int wordWidth = 0, h = 0;
    // The width is measured instead of fixed, so the line limit below follows whatever font is
    // loaded.
    TTF_SizeUTF8(font, "trade wood", &wordWidth, &h);
    // Room for "trade wood" and the sprite, not for the full stop glued to it.
    const auto layout = labels.LayOut(RichText::Parse("trade wood <sprite name=\"wood\">. next"), 20, false,
                                      static_cast<float>(wordWidth) + 30.0f, true, 1.0f, 0);
    const LabelRenderer::Piece* sprite = nullptr;
    const LabelRenderer::Piece* stop = nullptr;
    const LabelRenderer::Piece* next = nullptr;
    // The pointers refer into layout.pieces, so the layout has to stay alive and unchanged until
    // the last check.
    for (const auto& p : layout.pieces) {
        if (p.sprite) sprite = &p;
        // rfind with position 0 tests whether the text starts with the full stop.
        if (!p.sprite && p.text.rfind(".", 0) == 0) stop = &p;
        if (!p.sprite && p.text.find("next") != std::string::npos) next = &p;
    }
    ASSERT_TRUE(sprite && stop && next);
    EXPECT_FLOAT_EQ(sprite->h, static_cast<float>(TTF_FontHeight(font))) << "a sprite is as tall as its line";
    // The full stop begins where the sprite ends, with half a pixel allowed for rounding: no gap
    // and no break between them.
    EXPECT_NEAR(stop->x, sprite->x + sprite->w, 0.5f);
    EXPECT_LT(stop->y, sprite->y + sprite->h) << "the full stop stays on the sprite's line";
    EXPECT_GT(next->y, sprite->y + sprite->h * 0.5f) << "the next word wraps";
    EXPECT_EQ(next->x, 0.0f) << "a wrapped line starts without its blank";
}

// A world label draws in the layer of the sprites placed with it: a neighbouring box raised to
// a higher layer (an enlarged construction box) covers it, and its own box's label shows on top.
TEST(SceneRenderer, WorldLabelsFollowTheLayerOfTheirOwnBox) {
    std::string error;
    auto target = OffscreenTarget::Create(200, 200, &error);
    ASSERT_TRUE(target) << error;
    Engine engine;
    engine.CreateObject("Camera").AddComponent<Camera>().orthographicSize = 2.0f;  // 50 px a unit
    auto box = [&](const char* name, Vec3 at, int order, Color fill) -> Label& {
        SceneObject& o = engine.CreateObject(name);
        o.localPosition = at;
        // The label hangs below the sprite's object rather than beside it, and has no canvas above
        // it, so it is a world label that belongs to this box's background.
        SceneObject& back = engine.CreateObject("Background", &o);
        auto& sr = back.AddComponent<SpriteRenderer>();
        sr.size = {2.0f, 2.0f};
        sr.color = fill;
        sr.sortingOrder = order;
        SceneObject& text = engine.CreateObject("Counter", &back);
        auto& label = text.AddComponent<Label>();
        label.fontSize = 80;
        label.bold = true;
        label.color = Color::Black();
        label.SetText("88");
        return label;
    };
    // Both boxes lie at the same depth, and their orders, 12 and 112, put the red one on top in
    // the overlap.
    box("Near", {-0.6f, 0.0f, 0.0f}, 12, Color::White());
    box("Raised", {0.6f, 0.0f, 0.0f}, 112, {1.0f, 0.0f, 0.0f, 1.0f});
    SceneRenderer renderer(target->Renderer(), kSprites);
    ASSERT_TRUE(renderer.Fonts().Ok());
    renderer.clearColor = Color::Black();
    renderer.Draw(engine);
    SDL_RenderFlush(target->Renderer());
    SDL_Surface* s = target->Surface();
    // Dark pixels inside the red box: only its own label's, never the white box's under it.
    auto darkIn = [&](int x0, int x1) {
        // Rows 60 to 139 lie inside the boxes, which cover rows 50 to 149, so the black background
        // is not counted. The packed colour is compared as one number, led by red: white 0xFFFFFF
        // and red 0xFF0000 are far above 0x202020, black text is below it.
        int dark = 0;
        for (int y = 60; y < 140; ++y)
            for (int x = x0; x < x1; ++x) dark += (test::PixelAt(s, x, y) & 0xFFFFFF) < 0x202020 ? 1 : 0;
        return dark;
    };
    // The white box spans x 20..120 and the red one 80..180: the white box's label (centred at
    // x 70) would reach into 80..100 and the red box's label is centred at x 130.
    EXPECT_EQ(darkIn(82, 100), 0) << "the neighbour's label shows through the raised box";
    EXPECT_GT(darkIn(110, 150), 20) << "the raised box's own label is drawn on it";
    // The range stops at 78, just short of the red box's left edge at 80.
    EXPECT_GT(darkIn(40, 78), 20) << "the neighbour's label is drawn where its box is uncovered";
}

// A picture turned about the view axis (a spinning glow) is drawn turned about its centre.
TEST(SceneRenderer, AUiPictureIsDrawnTurnedByItsRotation) {
    const auto dir = std::filesystem::temp_directory_path() / ("rh_turned_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "bar.svg") << "<svg xmlns='http://www.w3.org/2000/svg' width='80' height='16'>"
                                      "<rect width='80' height='16' fill='#ffffff'/></svg>";
    std::string error;
    auto target = OffscreenTarget::Create(100, 100, &error);
    ASSERT_TRUE(target) << error;
    Engine engine;
    SceneObject& root = engine.CreateObject("Canvas");
    root.AddComponent<Canvas>().referenceResolution = {100, 100};
    // The centre is (10 + 40, 42 + 8) = (50, 50). The bar covers x 10..90 and y 42..58, and after
    // a quarter turn x 42..58 and y 10..90.
    SceneObject& bar = UiImage(engine, root, "bar", {10, 42, 80, 16});
    SceneRenderer renderer(target->Renderer(), dir.string());
    renderer.clearColor = Color::Black();
    // Reads the surface anew at each call, so the same probe serves both frames.
    const auto white = [&](int x, int y) { return (test::PixelAt(target->Surface(), x, y) & 0xFF) > 200u; };

    renderer.Draw(engine);
    SDL_RenderFlush(target->Renderer());
    EXPECT_TRUE(white(15, 50));
    EXPECT_FALSE(white(50, 15));

    // The image's pivot is its top left corner, (10, 42). A turn about that point would leave (50,
    // 15) black, so the checks below tell it from a turn about the centre.
    bar.localRotation = Quat::AxisAngle({0.0f, 0.0f, 1.0f}, 90.0f);
    renderer.Draw(engine);
    SDL_RenderFlush(target->Renderer());
    EXPECT_FALSE(white(15, 50)) << "turned: no longer across";
    EXPECT_TRUE(white(50, 15)) << "turned: upright through the centre";
    // The opposite end is checked too, since a bar swung from one end would reach only one of the
    // two points. A quarter turn either way looks the same here, so the direction is not tested.
    EXPECT_TRUE(white(50, 85));
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace rh
