#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dice/DiceAppearance.h"
#include "dice/DiceResourceConfig.h"
#include "platform/content/TemplateLibrary.h"
#include "platform/sdl/ShippedContent.h"
#include "platform/sdl/SvgSprites.h"
#include "treasury/Resource.h"

namespace rh {
namespace {

// The resource die's face art: a face of the die background with the resource's icon inset.
constexpr int kFace = 128;
constexpr int kInset = 18;  // the icon's offset on the face
constexpr int kIcon = 92;   // and its size (0.72 of the face)
constexpr Uint32 kFaceColour = 0xFBF4E6;

Uint32 At(SDL_Surface* s, int x, int y) {
    return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch)[x];
}

/// Share of the inset square's pixels where the face differs from the icon laid on the face
/// colour (a channel off by more than 48).
double Mismatch(SDL_Surface* face, SDL_Surface* icon) {
    long differing = 0;
    for (int y = 0; y < kIcon; ++y)
        for (int x = 0; x < kIcon; ++x) {
            const Uint32 f = At(face, x + kInset, y + kInset), i = At(icon, x, y);
            const float a = static_cast<float>((i >> 24) & 0xFF) / 255.0f;
            for (int shift = 0; shift < 24; shift += 8) {
                const float over = a * static_cast<float>((i >> shift) & 0xFF) +
                                   (1.0f - a) * static_cast<float>((kFaceColour >> shift) & 0xFF);
                if (std::abs(over - static_cast<float>((f >> shift) & 0xFF)) > 48.0f) {
                    ++differing;
                    break;
                }
            }
        }
    return static_cast<double>(differing) / (kIcon * kIcon);
}

// Each face of the shipped resource die pictures what it gives: of all the resources' icons,
// the one of its own result is the one its art shows (the empty face shows the empty mark).
TEST(DiceFaceArt, EachResourceDieFaceShowsTheIconOfWhatItGives) {
    test::ShippedContent shipped;
    ASSERT_TRUE(shipped.faults.empty()) << shipped.faults.front().ToString();
    SceneObject* configs = shipped.content.Templates().Instantiate("DiceConfigs", shipped.engine);
    ASSERT_NE(configs, nullptr);
    auto* config = configs->GetComponent<DiceResourceConfig>();
    ASSERT_NE(config, nullptr);
    ASSERT_NE(config->Appearance, nullptr);
    config->BuildResults();
    ASSERT_EQ(config->Results.size(), 6u);

    const std::string dir = std::string(ROLLHAVEN_TEST_CONTENT) + "/sprites/";
    std::string error;
    std::vector<const Resource*> resources;
    std::vector<SDL_Surface*> icons;
    for (const ResourceContainer& r : config->Results) {
        ASSERT_NE(r.resource, nullptr);
        resources.push_back(r.resource);
        SDL_Surface* icon = SvgSprites::Rasterise(dir + r.resource->Icon + ".svg", kIcon, kIcon, &error);
        ASSERT_NE(icon, nullptr) << error;
        icons.push_back(icon);
    }
    for (int face = 0; face < 6; ++face) {
        const std::string sprite = config->Appearance->FaceSprite(face);
        SDL_Surface* art = SvgSprites::Rasterise(dir + sprite + ".svg", kFace, kFace, &error);
        ASSERT_NE(art, nullptr) << error;
        std::size_t best = 0;
        for (std::size_t k = 1; k < icons.size(); ++k)
            if (Mismatch(art, icons[k]) < Mismatch(art, icons[best])) best = k;
        EXPECT_EQ(resources[best]->Name(), resources[static_cast<std::size_t>(face)]->Name())
            << "face " << face << " (" << sprite << ") gives " << resources[static_cast<std::size_t>(face)]->Name();
        EXPECT_LT(Mismatch(art, icons[static_cast<std::size_t>(face)]), 0.08) << "face " << face;
        SDL_FreeSurface(art);
    }
    for (SDL_Surface* icon : icons) SDL_FreeSurface(icon);
}

}  // namespace
}  // namespace rh
