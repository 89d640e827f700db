// The 2D point queries against a sheet laid out as the shipped one is: a grid of boxes, each
// with a few inner boxes, several levels below the root, and a row of shape cards beside it.
// One query places every candidate collider; the benchmarks give microseconds per query, for
// the query and for the plain computation it replaces (each collider's outline built from its
// own World(), a walk from the root per collider).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/Physics2D.h"
#include "platform/scene/Engine.h"

namespace {

struct SheetScene {
    rh::Engine engine;
    rh::SceneObject* grid = nullptr;

    SheetScene() {
        // Canvas, empire, sheet: the levels above the grid.
        rh::SceneObject* parent = nullptr;
        for (const char* name : {"Gameplay", "Empire", "Sheet", "Constructions"}) {
            rh::SceneObject& o = engine.CreateObject(name, parent);
            o.localPosition = {0.1f, -0.2f, 0.0f};
            o.localScale = {0.9f, 0.9f, 1.0f};
            parent = &o;
        }
        grid = &engine.CreateObject("Grid", parent);
        for (int x = 0; x < 11; ++x) {
            for (int y = 0; y < 6; ++y) {
                rh::SceneObject& box = engine.CreateObject("Box" + std::to_string(x * 6 + y), grid);
                box.localPosition = {1.568f * static_cast<float>(x), -1.568f * static_cast<float>(y), 0.0f};
                box.AddComponent<rh::BoxCollider2D>().size = {1.44f, 1.44f};
                for (int k = 0; k < 3; ++k) {
                    rh::SceneObject& inner = engine.CreateObject("Inner", &box);
                    inner.localPosition = {0.4f * static_cast<float>(k - 1), 0.0f, 0.0f};
                    inner.AddComponent<rh::BoxCollider2D>().size = {0.4f, 0.4f};
                }
            }
        }
        for (int i = 0; i < 20; ++i) {
            rh::SceneObject& card = engine.CreateObject("Card" + std::to_string(i), parent);
            card.localPosition = {2.0f * static_cast<float>(i % 10), -12.0f - 3.0f * static_cast<float>(i / 10), 0.0f};
            rh::SceneObject& shape = engine.CreateObject("Shape", &card);
            shape.localScale = {0.4375f, 0.4375f, 1.0f};
            shape.AddComponent<rh::BoxCollider2D>().size = {3.0f, 3.0f};
        }
    }
};

void BM_OverlapPointAllOnASheet(benchmark::State& state) {
    SheetScene scene;
    const rh::Vec2 point = scene.grid->Child(20)->WorldPosition().XY();
    std::size_t hits = 0;
    for (auto _ : state) {
        hits = rh::Physics2D::OverlapPointAll(scene.engine, point, rh::Physics2D::kTouchLayers).size();
        benchmark::DoNotOptimize(hits);
    }
    state.counters["colliders"] = static_cast<double>(rh::Collider2D::All(scene.engine).size());
    state.counters["hits"] = static_cast<double>(hits);
}
BENCHMARK(BM_OverlapPointAllOnASheet)->Unit(benchmark::kMicrosecond);

void BM_PlainPointQueryOnASheet(benchmark::State& state) {
    SheetScene scene;
    const rh::Vec2 point = scene.grid->Child(20)->WorldPosition().XY();
    std::size_t hits = 0;
    for (auto _ : state) {
        std::vector<rh::Collider2D*> out;
        for (rh::Collider2D* c : rh::Collider2D::All(scene.engine))
            if (rh::Physics2D::InMask(c->Object().layer, rh::Physics2D::kTouchLayers) && c->WorldShape().Contains(point))
                out.push_back(c);
        hits = out.size();
        benchmark::DoNotOptimize(hits);
    }
    state.counters["hits"] = static_cast<double>(hits);
}
BENCHMARK(BM_PlainPointQueryOnASheet)->Unit(benchmark::kMicrosecond);

}  // namespace
