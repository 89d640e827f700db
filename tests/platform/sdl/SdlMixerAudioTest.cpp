#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/sdl/SdlMixerAudio.h"

namespace rh {
namespace {

// The mixer on SDL's dummy audio driver (no sound card): effects take the ring's sources at the
// player's level, and at level 0 nothing plays and no source is taken.
TEST(SdlMixerAudio, PlaysOnTheDummyDriverAndNothingAtLevel0) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto audio = SdlMixerAudio::Open(3);
    ASSERT_NE(audio, nullptr) << "the dummy driver opens without a device";
    EXPECT_TRUE(audio->HasClip("tap"));
    EXPECT_FALSE(audio->HasClip("no_such_clip"));
    audio->SetEffectsLevel(0.5f);
    EXPECT_EQ(audio->PlayEffect("tap"), 0);
    EXPECT_EQ(audio->PlayEffect("confirm", 0.0f, 1.0f, 1.3f), 1);
    audio->Music().CrossFadeTo("theme_menu", 0.6f, 0.1f, 0.1f);
    audio->Update(0.2f);
    EXPECT_EQ(audio->Music().Theme(), "theme_menu");
    audio->SetEffectsLevel(0.0f);
    EXPECT_EQ(audio->PlayEffect("tap"), -1);
    audio->SetEffectsLevel(1.0f);
    EXPECT_EQ(audio->PlayEffect("tap"), 2) << "the level-0 effect took no source";
}

}  // namespace
}  // namespace rh
