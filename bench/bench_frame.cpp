// Time to draw one frame of a busy screen at 1080 x 1920 with SDL's software renderer (the
// off-screen path: no GPU), and the process's peak memory after drawing.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/sdl/OffscreenTarget.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/OpacityGroup.h"
#include "platform/ui/RectTransform.h"

namespace {

using namespace rh;

// Adds a child of parent at (r.x, r.y) with size r.w by r.h. The sprite name doubles as the
// object's name, and the returned object lets callers hang a Button, an OpacityGroup or further
// children on it.
SceneObject& Ui(Engine& e, SceneObject& parent, const char* sprite, Rect r) {
    SceneObject& o = e.CreateObject(sprite, &parent);
    o.AddComponent<RectTransform>().Place({0, 0}, {r.w, r.h}, {r.x, r.y}, {0, 0});
    // An empty name leaves the object without an Image, which Text relies on for plain labels and
    // the dimmed background for adding its own.
    if (*sprite) o.AddComponent<Image>().sprite = sprite;
    return o;
}

// Goes through Ui with an empty sprite, so the object carries only a rectangle and a Label. The
// label is returned so that the caller can still set its colour and alignment.
Label& Text(Engine& e, SceneObject& parent, const std::string& text, Rect r, float size) {
    SceneObject& o = Ui(e, parent, "", r);
    auto& l = o.AddComponent<Label>();
    l.SetText(text);
    l.fontSize = size;
    return l;
}

/// A game screen's worth of drawing: the table and the sheet in the world (8 fields, 48
/// boxes, 6 buildings, bridges), a HUD of six counters with icons, four HUD buttons, and a
/// popup with a long wrapped text over a dimmed background.
void BuildBusyScreen(Engine& e) {
    SceneObject& cam = e.CreateObject("Camera");
    cam.AddComponent<Camera>().orthographicSize = 9.6f;
    // World sprites are created without a parent and all at z 0, so overlapping layers are told
    // apart by sortingOrder alone, from 0 for the table to 5 for the dice.
    auto sprite = [&](const char* name, float x, float y, float w, float h, int order) {
        SceneObject& o = e.CreateObject(name);
        o.localPosition = {x, y, 0};
        auto& s = o.AddComponent<SpriteRenderer>();
        s.sprite = name;
        s.size = {w, h};
        s.sortingOrder = order;
    };
    sprite("dice_table", 0, 5.5f, 10.8f, 10.8f, 0);
    // Four columns by two rows. The integer division i / 4 picks the row: i = 5 gives column 1,
    // row 1, so x = -1.2 and y = 0.
    for (int i = 0; i < 8; ++i) sprite("field", -3.6f + (i % 4) * 2.4f, 2.0f - (i / 4) * 2.0f, 2.2f, 1.7f, 1);
    const char* boxes[] = {"box_construction", "box_inner", "box_harvesting", "box_building"};
    // Twelve columns by four rows, 0.82 apart for boxes 0.75 wide. For i = 13 the box stands at x
    // = -3.68, y = -3.32 and uses boxes[1]; as 12 is a multiple of 4, a column repeats one sprite.
    for (int i = 0; i < 48; ++i) sprite(boxes[i % 4], -4.5f + (i % 12) * 0.82f, -2.5f - (i / 12) * 0.82f, 0.75f, 0.75f, 2);
    const char* buildings[] = {"building_mill", "building_barn", "building_quarry", "building_sawmill", "building_market",
                               "building_tower"};
    for (int i = 0; i < 6; ++i) sprite(buildings[i], -4.0f + i * 1.6f, -6.8f, 1.5f, 1.5f, 3);
    // x = -2.4, 0 and 2.4 lie halfway between the field columns, and y = 1 halfway between their
    // rows.
    for (int i = 0; i < 3; ++i) sprite("bridge", -2.4f + i * 2.4f, 1.0f, 1.2f, 0.6f, 4);
    for (int i = 0; i < 6; ++i) sprite(i % 2 ? "dice_worker_3" : "dice_resource_2", -3.0f + i * 1.2f, 6.0f, 1.0f, 1.0f, 5);

    SceneObject& root = e.CreateObject("Hud");
    root.AddComponent<Canvas>();
    SceneObject& bar = Ui(e, root, "panel", {0, 0, 1080, 170});
    const char* icons[] = {"vp", "action", "apple", "stone", "wood", "gold"};
    // Each counter mixes an inline icon with a number: i = 2 gives the apple icon followed by 7,
    // at x = 370.
    for (int i = 0; i < 6; ++i)
        Text(e, bar, std::string("<sprite name=\"") + icons[i] + "\"> " + std::to_string(i * 3 + 1),
             {20.0f + i * 175.0f, 30, 170, 110}, 56);
    const char* huds[] = {"hud_exit", "hud_tokens", "hud_undo", "hud_turn_end"};
    for (int i = 0; i < 4; ++i) Ui(e, root, huds[i], {40.0f + i * 270.0f, 1720, 170, 170}).AddComponent<Button>();

    SceneObject& dim = Ui(e, root, "", {0, 0, 1080, 1920});
    // No sprite is set here, only a half-transparent black over the full 1080 x 1920.
    dim.AddComponent<Image>().color = {0, 0, 0, 0.5f};
    SceneObject& popup = Ui(e, root, "popup_frame", {90, 420, 900, 1100});
    popup.AddComponent<OpacityGroup>().alpha = 0.95f;
    Text(e, popup, "<b><#000000FF><size=150%>Sawmill</b></color ></size >", {40, 20, 820, 140}, 56).color = Color::Black();
    Label& body = Text(e, popup,
                       "After the roll, trade <sprite name=\"wood\"> <sprite name=\"wood\"> for "
                       "<b><size=115%><color=#C0602AFF>1</color></size ></b> <sprite name=\"gold\">. "
                       "Each level adds a reward of <sprite name=\"vp\"> when the building is complete, "
                       "and every harvest of <sprite name=\"apple\"> on a field next to it counts twice.",
                       {60, 190, 780, 600}, 46);
    body.color = Color::Black();
    body.hAlign = Label::HAlign::Left;
    // Cancel starts at x = 80 and Build at x = 480, ending at 820 inside the 900 wide popup.
    for (int i = 0; i < 2; ++i) {
        SceneObject& b = Ui(e, popup, "popup_button", {80.0f + i * 400.0f, 880, 340, 120});
        b.AddComponent<Button>();
        Text(e, b, i ? "Build" : "Cancel", {0, 0, 340, 100}, 52);
    }
}

void BM_DrawBusyFrame1080x1920(benchmark::State& state) {
    std::string error;
    auto target = OffscreenTarget::Create(1080, 1920, &error);
    if (!target) {
        state.SkipWithError(error.c_str());
        return;
    }
    Engine engine;
    BuildBusyScreen(engine);
    // Declared after the target and the engine, so it is destroyed before both.
    SceneRenderer renderer(target->Renderer(), std::string(ROLLHAVEN_BENCH_CONTENT) + "/sprites");
    engine.Tick(1.0f / 60.0f);
    renderer.Draw(engine);  // the first frame rasterises sprites and text; later frames reuse them
    // Started after the warm-up frame, so the mean below leaves out scene building and first-time
    // rasterising.
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        engine.Tick(1.0f / 60.0f);
        renderer.Draw(engine);
        // SDL may queue draw calls; flushing makes the software renderer do the work inside the
        // iteration being timed.
        SDL_RenderFlush(target->Renderer());
        benchmark::ClobberMemory();
    }
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    // A mean over the loop, tick included: 500 ms for 50 iterations gives 10, against a goal of
    // about 16.7.
    state.counters["value"] = ms / static_cast<double>(state.iterations());
    state.counters["goal"] = 1000.0 / 60.0;
    state.SetLabel("ms to tick and draw a busy frame (software renderer)");
    // ROLLHAVEN_BENCH_PNG=FILE keeps the frame, to look at what was measured.
    if (const char* png = std::getenv("ROLLHAVEN_BENCH_PNG")) target->SavePng(png, &error);
    // The peak covers the whole process since it started, so benchmarks run earlier in the same
    // process, and a PNG saved just above, can raise it.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is KiB
}
BENCHMARK(BM_DrawBusyFrame1080x1920)->Unit(benchmark::kMillisecond);

// Target and scene are built once, outside the timing. The engine is not ticked here, so unlike
// the busy-frame figure this one holds drawing only.
void BM_FirstFrameWithColdCaches(benchmark::State& state) {
    std::string error;
    auto target = OffscreenTarget::Create(1080, 1920, &error);
    if (!target) {
        state.SkipWithError(error.c_str());
        return;
    }
    Engine engine;
    BuildBusyScreen(engine);
    for (auto _ : state) {
        // Built anew in each iteration, because a renderer kept between them would reuse the
        // sprites and text of its first frame. Its construction and destruction are therefore
        // timed too.
        SceneRenderer renderer(target->Renderer(), std::string(ROLLHAVEN_BENCH_CONTENT) + "/sprites");
        renderer.Draw(engine);
        SDL_RenderFlush(target->Renderer());
    }
}
// A fixed count of five keeps the library from repeating this slow case until its minimum time is
// reached.
BENCHMARK(BM_FirstFrameWithColdCaches)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
