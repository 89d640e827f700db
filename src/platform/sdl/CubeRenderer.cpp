#include "platform/sdl/CubeRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "platform/physics/DicePhysicsSystem.h"
#include "platform/render/DiceTableView.h"
#include "platform/render/DieView.h"
#include "platform/scene/Engine.h"
#include "platform/sdl/SvgSprites.h"

namespace rh {

namespace {

// The camera, in units of the table's depth: above the near end, looking at the table's
// centre, so that the whole table (rim included at the far end) fills a portrait screen
// whatever the table's size.
constexpr Vec3 kEyePerDepth{0.0f, 1.5f, -0.5357f};
constexpr Vec3 kTargetPerDepth{0.0f, 0.0f, 0.02857f};
constexpr float kFovYDegrees = 42.0f;
// Direction towards the light (normalised when used): above, a little left and near.
constexpr Vec3 kLight{-0.35f, 1.0f, -0.45f};
// Pixels of a face sprite's texture.
constexpr int kFaceTexturePx = 128;

struct View {
    Vec3 right, up, forward;
};

View MakeView(Vec3 eye, Vec3 target) {
    const Vec3 f = (target - eye).Normalized();
    const Vec3 r = Vec3{0.0f, 0.0f, 1.0f}.Cross(f).Normalized();
    return {r, f.Cross(r), f};
}

Uint8 Byte(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

/// The four corners of face `face` of a unit-edge cube in its own axes, in texture order
/// (top-left, top-right, bottom-right, bottom-left), and each face's outward normal.
struct FaceFrame {
    Vec3 normal, u, v;  // u to the texture's right, v to its bottom
};

constexpr std::array<FaceFrame, 6> kFaces = {{
    {{0, 0, 1}, {-1, 0, 0}, {0, -1, 0}},  // 0 forward
    {{-1, 0, 0}, {0, 0, -1}, {0, -1, 0}}, // 1 left
    {{0, 0, -1}, {1, 0, 0}, {0, -1, 0}},  // 2 back
    {{1, 0, 0}, {0, 0, 1}, {0, -1, 0}},   // 3 right
    {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},   // 4 down
    {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}},   // 5 up
}};

}  // namespace

CubeRenderer::CubeRenderer(SDL_Renderer* renderer, SvgSprites& sprites)
    : renderer_(renderer),
      sprites_(&sprites),
      eye_(kEyePerDepth * DiceWorldConfig{}.Depth),
      target_(kTargetPerDepth * DiceWorldConfig{}.Depth) {}

bool CubeRenderer::Project(Vec3 world, int w, int h, Vec2* pixel) const {
    const View view = MakeView(eye_, target_);
    const Vec3 d = world - eye_;
    const float z = d.Dot(view.forward);
    if (z <= 0.01f) return false;
    const float focal = 0.5f * static_cast<float>(h) / std::tan(0.5f * kFovYDegrees * Quat::kDegToRad);
    pixel->x = 0.5f * static_cast<float>(w) + d.Dot(view.right) / z * focal;
    pixel->y = 0.5f * static_cast<float>(h) - d.Dot(view.up) / z * focal;
    return true;
}

void CubeRenderer::Draw(Engine& engine, int w, int h) {
    auto* physics = engine.GetSystem<DicePhysicsSystem>();
    if (!physics) return;
    const DiceWorld& world = physics->World();
    eye_ = kEyePerDepth * world.Config().Depth;
    target_ = kTargetPerDepth * world.Config().Depth;
    const Vec3 light = kLight.Normalized();

    auto quad = [&](const std::array<Vec3, 4>& corners, SDL_Texture* texture, float shade, SDL_Color base) {
        std::array<SDL_Vertex, 4> v{};
        static constexpr float kUv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        for (std::size_t i = 0; i < 4; ++i) {
            Vec2 p;
            if (!Project(corners[i], w, h, &p)) return;
            v[i].position = {p.x, p.y};
            v[i].color = {Byte(shade * base.r / 255.0f), Byte(shade * base.g / 255.0f), Byte(shade * base.b / 255.0f),
                          base.a};
            v[i].tex_coord = {kUv[i][0], kUv[i][1]};
        }
        static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
        SDL_RenderGeometry(renderer_, texture, v.data(), 4, kIndices, 6);
    };

    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    if (auto* table = engine.FindObjectOfType<DiceTableView>()) {
        const float hw = 0.5f * world.Config().Width;
        const float hd = 0.5f * world.Config().Depth;
        const float rim = 0.1f * world.Config().Width;
        SDL_Texture* fill = table->groundFill.empty() ? nullptr : sprites_->Get(table->groundFill, 256, 256);
        quad({Vec3{-hw - rim, 0, hd + rim}, Vec3{hw + rim, 0, hd + rim}, Vec3{hw + rim, 0, -hd - rim},
              Vec3{-hw - rim, 0, -hd - rim}},
             fill, 1.0f, fill ? SDL_Color{255, 255, 255, 255} : SDL_Color{92, 58, 38, 255});
        SDL_Texture* ground = table->ground.empty() ? nullptr : sprites_->Get(table->ground, 512, 800);
        quad({Vec3{-hw, 0, hd}, Vec3{hw, 0, hd}, Vec3{hw, 0, -hd}, Vec3{-hw, 0, -hd}}, ground, 1.0f,
             ground ? SDL_Color{255, 255, 255, 255} : SDL_Color{46, 110, 72, 255});
    }

    struct Item {
        const DieView* view;
        DiceWorld::Pose pose;
        float distance;
    };
    std::vector<Item> items;
    for (const DieView* v : engine.FindObjectsOfType<DieView>())
        if (v->IsActiveAndEnabled() && v->die != 0 && world.Contains(v->die)) {
            const DiceWorld::Pose pose = world.GetPose(v->die);
            items.push_back({v, pose, (pose.position - eye_).Length()});
        }
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.distance > b.distance; });

    for (const Item& item : items) {
        const float half = 0.5f * world.ConfigOf(item.view->die).Edge;
        const Quat& q = item.pose.rotation;
        for (std::size_t f = 0; f < kFaces.size(); ++f) {
            const FaceFrame& frame = kFaces[f];
            const Vec3 n = q.Rotate(frame.normal);
            const Vec3 centre = item.pose.position + n * half;
            // Seen only when it faces the eye; a convex die's seen faces never overlap.
            if (n.Dot(eye_ - centre) <= 0.0f) continue;
            const Vec3 u = q.Rotate(frame.u) * half;
            const Vec3 v = q.Rotate(frame.v) * half;
            const float shade = 0.55f + 0.45f * std::max(0.0f, n.Dot(light));
            const std::string& sprite = item.view->faces[f];
            SDL_Texture* texture = sprite.empty() ? nullptr : sprites_->Get(sprite, kFaceTexturePx, kFaceTexturePx);
            quad({centre - u - v, centre + u - v, centre + u + v, centre - u + v}, texture, shade,
                 texture ? SDL_Color{255, 255, 255, 255} : SDL_Color{240, 232, 220, 255});
        }
    }
}

}  // namespace rh
