/*
 * Checks sound playback without a device: a NullAudioBackend records the voices, theme and volume
 * it is asked for, and the tests advance its clock by hand, through Update or through
 * Engine::Tick. Effects go from PlayEffect to a ring of sources, at once or after a delay, while
 * music goes through the backend's MusicSource, whose fades move forward on Update. The last tests
 * use no backend: they generate the synthesised clips and measure the samples.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/audio/SoundSynth.h"
#include "platform/scene/Engine.h"

namespace rh {
namespace {

// The kept lookup answers as GetSystem does: nothing before one is added (and that absence is
// not kept), then the first added.
TEST(AudioSystem, OfFindsTheFirstAudioSystemAddedEvenWhenAddedLate) {
    Engine engine;
    EXPECT_EQ(AudioSystem::Of(engine), nullptr);
    auto& first = engine.AddSystem<AudioSystem>(std::make_unique<NullAudioBackend>());
    EXPECT_EQ(AudioSystem::Of(engine), &first);
    engine.AddSystem<AudioSystem>(std::make_unique<NullAudioBackend>());
    EXPECT_EQ(AudioSystem::Of(engine), &first);
    EXPECT_EQ(AudioSystem::Of(engine), engine.GetSystem<AudioSystem>());
    Engine other;
    EXPECT_EQ(AudioSystem::Of(other), nullptr);  // another engine's audio is not its own
    auto& late = other.AddSystem<AudioSystem>(std::make_unique<NullAudioBackend>());
    EXPECT_EQ(AudioSystem::Of(other), &late);
}

// A source is claimed at the call, even by an effect that starts later: the delayed one takes 2,
// so the next call wraps round to 0.
TEST(AudioBackend, RingReusesTheOldestSourceAndHonoursDelays) {
    NullAudioBackend audio(3);
    EXPECT_EQ(audio.PlayEffect("tap"), 0);
    EXPECT_EQ(audio.PlayEffect("tap"), 1);
    EXPECT_EQ(audio.PlayEffect("tap", 0.5f, 0.4f, 1.2f), 2);
    EXPECT_EQ(audio.PlayEffect("tap"), 0);  // the fourth cuts off the first
    ASSERT_EQ(audio.StartedVoices().size(), 3u);  // the delayed one waits

    // This leaves 0.2 s of the 0.5 s delay. The second step passes it, and the voice starts with
    // the volume and pitch given at the call.
    audio.Update(0.3f);
    EXPECT_EQ(audio.StartedVoices().size(), 3u);
    audio.Update(0.3f);
    ASSERT_EQ(audio.StartedVoices().size(), 4u);
    EXPECT_EQ(audio.StartedVoices().back().source, 2u);
    EXPECT_FLOAT_EQ(audio.StartedVoices().back().volume, 0.4f);
    EXPECT_FLOAT_EQ(audio.StartedVoices().back().pitch, 1.2f);
}

TEST(AudioBackend, UnknownClipsPlayNothingAndBadNumbersAreTamed) {
    NullAudioBackend audio(2, {"coin"});
    EXPECT_EQ(audio.PlayEffect("nope"), -1);
    EXPECT_EQ(audio.PlayEffect(""), -1);
    // A delay that is not a number plays at once, the volume 7 is cut to 1, and a pitch that is
    // not a number becomes 1.
    EXPECT_EQ(audio.PlayEffect("coin", std::nanf(""), 7.0f, std::nanf("")), 0);
    ASSERT_EQ(audio.StartedVoices().size(), 1u);
    EXPECT_FLOAT_EQ(audio.StartedVoices()[0].volume, 1.0f);
    EXPECT_FLOAT_EQ(audio.StartedVoices()[0].pitch, 1.0f);
}

TEST(MusicSource, CrossFadeFadesOutThenStartsTheNewThemeFromSilence) {
    NullAudioBackend audio;
    MusicSource& music = audio.Music();
    // The numbers are the level, the fade out and the fade in. Nothing plays yet, so no fade out
    // is waited for: the level is partway after 1 s and reaches 0.8 after 2 s.
    music.CrossFadeTo("theme_menu", 0.8f, 1.0f, 2.0f);
    audio.Update(0.0f);
    EXPECT_EQ(audio.DeviceTheme(), "theme_menu");
    EXPECT_FLOAT_EQ(audio.DeviceMusicVolume(), 0.0f);
    audio.Update(1.0f);
    EXPECT_GT(music.Volume(), 0.0f);
    EXPECT_LT(music.Volume(), 0.8f);
    audio.Update(1.0f);
    EXPECT_FLOAT_EQ(music.Volume(), 0.8f);
    EXPECT_FALSE(music.IsFading());

    // The same theme again: no restart, no fade.
    music.CrossFadeTo("theme_menu", 0.8f, 1.0f, 2.0f);
    audio.Update(0.5f);
    EXPECT_EQ(audio.MusicRestarts(), 1);
    EXPECT_FLOAT_EQ(music.Volume(), 0.8f);

    music.CrossFadeTo("theme_village_1", 0.8f, 1.0f, 2.0f);
    // Half of the 1 s fade out has passed, so the old theme is still on. At 1.1 s the new one has
    // had about 0.1 s of its 2 s rise, near 0.04.
    audio.Update(0.5f);
    EXPECT_EQ(audio.DeviceTheme(), "theme_menu");
    EXPECT_LT(music.Volume(), 0.8f);
    audio.Update(0.6f);
    EXPECT_EQ(audio.DeviceTheme(), "theme_village_1");
    EXPECT_EQ(audio.MusicRestarts(), 2);
    EXPECT_LT(music.Volume(), 0.1f);

    // A level change applies at once and ends the fade in.
    music.SetVolumeNow(0.25f);
    audio.Update(0.1f);
    EXPECT_FLOAT_EQ(audio.DeviceMusicVolume(), 0.25f);
}

TEST(AudioSystem, RunsOnTheFrameLoopInRealTime) {
    Engine engine;
    auto& system = engine.AddSystem<AudioSystem>(std::make_unique<NullAudioBackend>());
    auto& audio = static_cast<NullAudioBackend&>(system.Backend());
    engine.SetTimeScale(0.0f);  // a paused game still hears its delayed clicks
    audio.PlayEffect("tap", 0.1f);
    // The ticks add up to 0.11 s against a delay of 0.1 s; scaled time would stay at 0 and never
    // start the voice.
    engine.Tick(0.05f);
    EXPECT_TRUE(audio.StartedVoices().empty());
    engine.Tick(0.06f);
    EXPECT_EQ(audio.StartedVoices().size(), 1u);
}

TEST(SoundSynth, EveryClipIsAudibleBoundedAndDeterministic) {
    for (const auto* names : {&SoundSynth::EffectNames(), &SoundSynth::ThemeNames()}) {
        for (const std::string& name : *names) {
            const auto samples = SoundSynth::Make(name, 22050);
            ASSERT_FALSE(samples.empty()) << name;
            float peak = 0.0f;
            for (float s : samples) {
                ASSERT_TRUE(std::isfinite(s)) << name;
                peak = std::max(peak, std::abs(s));
            }
            EXPECT_LE(peak, 1.0f) << name;
            EXPECT_GT(peak, 0.2f) << name;
            // The sample count divided by the rate asked for gives the length in seconds, which
            // separates looping themes from short effects.
            const float seconds = static_cast<float>(samples.size()) / 22050.0f;
            if (SoundSynth::IsTheme(name))
                EXPECT_GT(seconds, 8.0f) << name;
            else
                EXPECT_LT(seconds, 2.0f) << name;
        }
    }
    EXPECT_EQ(SoundSynth::Make("dice_roll", 22050), SoundSynth::Make("dice_roll", 22050));
    EXPECT_NE(SoundSynth::Make("theme_menu", 22050), SoundSynth::Make("theme_village_1", 22050));
    EXPECT_TRUE(SoundSynth::Make("no_such_clip").empty());
}

TEST(SoundSynth, ThemesLoopWithoutAStep) {
    for (const std::string& name : SoundSynth::ThemeNames()) {
        const auto s = SoundSynth::Make(name, 22050);
        // The jump from the last sample to the first is no bigger than 99 % of the steps inside.
        std::vector<float> steps;
        for (std::size_t i = 1; i < s.size(); ++i) steps.push_back(std::abs(s[i] - s[i - 1]));
        // Only the element at the 99 % place has to be where sorting would put it, so a full sort
        // is not needed.
        std::nth_element(steps.begin(), steps.begin() + static_cast<std::ptrdiff_t>(steps.size() * 99 / 100), steps.end());
        const float typical = steps[steps.size() * 99 / 100];
        EXPECT_LE(std::abs(s.front() - s.back()), typical) << name;
    }
}

}  // namespace
}  // namespace rh
