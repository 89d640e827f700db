#include <gtest/gtest.h>

#include <string>

#include "platform/physics/DicePhysicsSystem.h"
#include "platform/render/DiceTableView.h"
#include "platform/render/DieView.h"
#include "platform/scene/Engine.h"
#include "platform/sdl/CubeRenderer.h"
#include "platform/sdl/OffscreenTarget.h"
#include "platform/sdl/SdlTestSupport.h"
#include "platform/sdl/SvgSprites.h"

namespace rh {
namespace {

const std::string kSprites = std::string(ROLLHAVEN_TEST_CONTENT) + "/sprites";

// The game's table drawn at phone size (540 x 960): it still fills the frame (the far end's
// corners and the near edge are in it), and a die lying at its centre is drawn more than 60
// pixels wide, measured on the drawn pixels across its top face.
TEST(CubeRenderer, TheGamesTableFillsAPhoneScreenAndShowsItsDiceLarge) {
    constexpr int kW = 540, kH = 960;
    std::string error;
    auto target = OffscreenTarget::Create(kW, kH, &error);
    ASSERT_TRUE(target) << error;
    Engine engine;
    DiceWorld& world = engine.AddSystem<DicePhysicsSystem>().World();
    engine.CreateObject("Table").AddComponent<DiceTableView>();  // plain colours
    const DieId die = world.AddDie();
    world.LayOut(die, 5, {0.0f, 0.5f * world.ConfigOf(die).Edge, 0.0f});
    engine.CreateObject("Die").AddComponent<DieView>().die = die;
    SvgSprites sprites(target->Renderer(), kSprites);
    CubeRenderer cubes(target->Renderer(), sprites);
    SDL_SetRenderDrawColor(target->Renderer(), 0, 0, 0, 255);
    SDL_RenderClear(target->Renderer());
    cubes.Draw(engine, kW, kH);
    SDL_RenderFlush(target->Renderer());

    const float hw = 0.5f * world.Config().Width, hd = 0.5f * world.Config().Depth;
    for (const Vec3 corner : {Vec3{-hw, 0, hd}, Vec3{hw, 0, hd}, Vec3{0, 0, -hd}}) {
        Vec2 p;
        ASSERT_TRUE(cubes.Project(corner, kW, kH, &p));
        EXPECT_GE(p.x, 0.0f) << corner.x << " " << corner.z;
        EXPECT_LE(p.x, static_cast<float>(kW)) << corner.x << " " << corner.z;
        EXPECT_GE(p.y, 0.0f) << corner.x << " " << corner.z;
        EXPECT_LE(p.y, static_cast<float>(kH)) << corner.x << " " << corner.z;
    }

    // Across the row of the top face's centre, the die's light faces against the green floor.
    Vec2 centre;
    ASSERT_TRUE(cubes.Project({0.0f, world.ConfigOf(die).Edge, 0.0f}, kW, kH, &centre));
    const int y = static_cast<int>(centre.y);
    int width = 0;
    for (int x = 0; x < kW; ++x) width += ((test::PixelAt(target->Surface(), x, y) >> 16) & 0xFF) > 150 ? 1 : 0;
    EXPECT_GT(width, 60) << "pixels across a die at the table's centre";
}

}  // namespace
}  // namespace rh
