/*
 * Plays effects, music and button clicks through an engine whose audio device records what it is
 * asked to play, then reads that record back. Each test builds its own Audio, so no voices or
 * levels carry over between tests. A call to the manager, or a button's click, ends as an entry in
 * StartedVoices, while music shows as the device's theme and volume. Delays and fades need time,
 * so those tests tick the engine before they look.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Button.h"
#include "shell/AudioManager.h"
#include "shell/ButtonSound.h"
#include "shell/UISoundPlayer.h"

namespace rh {
namespace {

constexpr float kStep = 1.0f / 60.0f;

/// A game with the null backend (the dummy device): what it would play is recorded.
struct Audio {
    // The members are built in this order, each from earlier ones: the engine must stay first, and
    // the system must come before the device taken from it.
    Engine engine;
    AudioSystem& system = engine.AddSystem<AudioSystem>(std::make_unique<NullAudioBackend>(3));
    // The cast holds only because the line above installs a NullAudioBackend; change both
    // together.
    NullAudioBackend& device = static_cast<NullAudioBackend&>(system.Backend());
    SceneObject& object = engine.CreateObject("App");
    AudioManager& audio = object.AddComponent<AudioManager>();
    UISoundPlayer& sounds = object.AddComponent<UISoundPlayer>();

    // Ticks in whole steps, so it can run up to about one step past the time asked for.
    void Run(float seconds) {
        for (float t = 0.0f; t < seconds; t += kStep) engine.Tick(kStep);
    }
};

TEST(AudioManager, AnEffectPlaysAtTheSoundLevelTimesItsVolumeAndNotAtAll0) {
    Audio a;
    a.audio.SetLevels(0.5f, 0.75f);
    // In order: clip, lowest and highest volume, lowest and highest pitch, delay. Equal ends leave
    // nothing to chance: 0.8 at sound level 0.5 gives 0.4, and the pitch is not scaled by the
    // level.
    a.audio.Tap = {"tap", 0.8f, 0.8f, 1.1f, 1.1f, 0.0f};
    EXPECT_EQ(a.audio.Play(a.audio.Tap), 0);
    ASSERT_EQ(a.device.StartedVoices().size(), 1u);
    EXPECT_FLOAT_EQ(a.device.StartedVoices()[0].volume, 0.4f);
    EXPECT_FLOAT_EQ(a.device.StartedVoices()[0].pitch, 1.1f);

    // A range draws within it; a record without clip, or a resource sound outside its list,
    // plays nothing.
    a.audio.Back = {"back", 0.2f, 0.6f, 0.9f, 1.2f, 0.0f};
    for (int i = 0; i < 20; ++i) a.audio.Play(a.audio.Back);
    // Starts at 1 because voice 0 is the tap from above. Volumes 0.2 to 0.6 at level 0.5 give 0.1
    // to 0.3, with a little room for rounding.
    for (std::size_t i = 1; i < a.device.StartedVoices().size(); ++i) {
        EXPECT_GE(a.device.StartedVoices()[i].volume, 0.1f - 1e-6f);
        EXPECT_LE(a.device.StartedVoices()[i].volume, 0.3f + 1e-6f);
        EXPECT_GE(a.device.StartedVoices()[i].pitch, 0.9f);
        EXPECT_LE(a.device.StartedVoices()[i].pitch, 1.2f);
    }
    // Taken before the refused calls, to show that they start no voice. The coin played after them
    // is the one extra voice counted at the end.
    const std::size_t played = a.device.StartedVoices().size();
    EXPECT_EQ(a.audio.Play(Sfx{}), -1);
    a.audio.ResourceGainSounds = {{"coin"}};
    EXPECT_EQ(a.audio.ResourceGainSoundPlay(1), -1);
    EXPECT_EQ(a.audio.ResourceGainSoundPlay(-1), -1);
    EXPECT_EQ(a.device.StartedVoices().size(), played);
    EXPECT_GE(a.audio.ResourceGainSoundPlay(0), 0);

    // At level 0 nothing plays, whoever asks: the board, or a clip played on the backend itself.
    a.audio.SetLevels(0.0f, 0.75f);
    EXPECT_EQ(a.audio.Play(a.audio.Tap), -1);
    EXPECT_EQ(a.device.PlayEffect("confirm"), -1);
    EXPECT_EQ(a.device.StartedVoices().size(), played + 1);
}

TEST(AudioManager, AnEffectsOwnDelayAppliesWhenTheCallerGivesNone) {
    Audio a;
    a.audio.Confirm = {"confirm", 1.0f, 1.0f, 1.0f, 1.0f, 0.25f};
    a.audio.Play(a.audio.Confirm);
    // A delay of 0 counts as given and overrides the effect's own 0.25 s, so this second call is
    // heard first.
    a.audio.Play(a.audio.Confirm, 0.0f);
    EXPECT_EQ(a.device.StartedVoices().size(), 1u) << "the one without delay at once";
    a.Run(0.3f);
    EXPECT_EQ(a.device.StartedVoices().size(), 2u);
}

TEST(AudioManager, MusicCrossFadesBetweenThemesAndFollowsTheMusicLevelAtOnce) {
    Audio a;
    a.audio.MusicVolumeFactor = 0.8f;
    a.audio.MusicFadeInTime = 0.5f;
    a.audio.MusicFadeOutTime = 0.5f;
    a.audio.SetLevels(0.75f, 0.5f);
    a.audio.MusicPlay("theme_menu");
    a.Run(0.6f);
    EXPECT_EQ(a.device.DeviceTheme(), "theme_menu");
    // The 0.6 s run outlasts the 0.5 s fade-in, so the volume has settled at level times factor:
    // 0.5 x 0.8 = 0.4.
    EXPECT_NEAR(a.device.DeviceMusicVolume(), 0.4f, 1e-4f);
    const int restarts = a.device.MusicRestarts();

    a.audio.MusicPlay("theme_menu");  // the same theme: neither restarted nor faded
    a.engine.Tick(kStep);
    EXPECT_EQ(a.device.MusicRestarts(), restarts);
    EXPECT_NEAR(a.device.DeviceMusicVolume(), 0.4f, 1e-4f);

    // 0.25 x 0.8 = 0.2, reached after a single tick, where a 0.5 s fade would still be on its way.
    a.audio.SetMusicLevel(0.25f);
    a.engine.Tick(kStep);
    EXPECT_NEAR(a.device.DeviceMusicVolume(), 0.2f, 1e-4f) << "the level applies at once";

    a.audio.MusicPlay("theme_village_1");
    // 0.3 s falls inside the 0.5 s fade-out. The further 1.0 s covers its last 0.2 s and the new
    // theme's 0.5 s fade-in.
    a.Run(0.3f);
    EXPECT_EQ(a.device.DeviceTheme(), "theme_menu") << "the old theme fades out first";
    EXPECT_LT(a.device.DeviceMusicVolume(), 0.2f);
    a.Run(1.0f);
    EXPECT_EQ(a.device.DeviceTheme(), "theme_village_1");
    EXPECT_NEAR(a.device.DeviceMusicVolume(), 0.2f, 1e-4f);
}

TEST(ButtonSound, EachKindPlaysItsSoundOnTheClickWhileEnabled) {
    Audio a;
    a.audio.Back = {"back"};
    a.audio.Cancel = {"cancel"};
    a.audio.Claim = {"claim"};
    a.audio.Confirm = {"confirm"};
    a.audio.Tap = {"tap"};
    SceneObject& holder = a.engine.CreateObject("Buttons");
    // Inactive while it is filled, so the buttons and their sounds are enabled together once all
    // are in place.
    holder.SetActive(false);
    std::vector<Button*> buttons;
    // The pointer argument only carries the type, from which Kind is deduced; it is null and never
    // read.
    auto add = [&]<class Kind>(Kind*) {
        SceneObject& o = a.engine.CreateObject("B", &holder);
        buttons.push_back(&o.AddComponent<Button>());
        o.AddComponent<Kind>();
    };
    add(static_cast<ButtonSoundBack*>(nullptr));
    add(static_cast<ButtonSoundCancel*>(nullptr));
    add(static_cast<ButtonSoundClaim*>(nullptr));
    add(static_cast<ButtonSoundConfirm*>(nullptr));
    add(static_cast<ButtonSoundTap*>(nullptr));
    holder.SetActive(true);
    for (Button* b : buttons) b->Click();
    std::vector<std::string> clips;
    for (const auto& v : a.device.StartedVoices()) clips.push_back(v.clip);
    EXPECT_EQ(clips, (std::vector<std::string>{"back", "cancel", "claim", "confirm", "tap"}));

    holder.SetActive(false);
    holder.SetActive(true);  // listening again, once
    buttons[4]->Click();
    // Five clicks before and one now; a subscription left over from the first enabling would make
    // seven.
    EXPECT_EQ(a.device.StartedVoices().size(), 6u);
}

}  // namespace
}  // namespace rh
