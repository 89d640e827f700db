/*
 * Drives the music and the named effects while keeping both volume levels itself. The music and
 * level calls look up the AudioSystem each time, so without one they still update the stored
 * levels. Music volume is derived from the level and a factor and has to be pushed to the source
 * after a change; the effects level goes to the backend as it is. Awake offers the manager as a
 * service and OnDestroy withdraws it.
 */
#include "shell/AudioManager.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioSystem.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneService.h"

namespace rh {

namespace {
// Non-finite input is sorted out first, since clamp would let NaN through. So 1.4 becomes 1, but
// infinity becomes 0.
float Level(float value) { return std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f; }
}  // namespace

const std::vector<std::pair<const char*, Sfx AudioManager::*>>& AudioManager::NamedEffects() {
    using A = AudioManager;
    // Holds member pointers, not effects, so one static table serves any manager: an entry applied
    // to an instance gives that instance's effect. A new named effect needs an entry here as well
    // as its field. The two resource sound lists are left out, as they are reached by index.
    static const std::vector<std::pair<const char*, Sfx A::*>> table = {
        {"Tap", &A::Tap}, {"Back", &A::Back}, {"Confirm", &A::Confirm}, {"Cancel", &A::Cancel},
        {"Tick", &A::Tick}, {"Toggle", &A::Toggle}, {"PanelSwooshIn", &A::PanelSwooshIn},
        {"PanelSwooshOut", &A::PanelSwooshOut}, {"PopupShow", &A::PopupShow}, {"PopupHide", &A::PopupHide},
        {"TutorialPopupShow", &A::TutorialPopupShow}, {"TutorialPopupHide", &A::TutorialPopupHide},
        {"TurnEnd", &A::TurnEnd}, {"Undo", &A::Undo}, {"DiceRoll", &A::DiceRoll}, {"DiceResult", &A::DiceResult},
        {"ItemSelect", &A::ItemSelect}, {"Claim", &A::Claim}, {"VPGain", &A::VPGain}, {"WorkerGain", &A::WorkerGain},
        {"GoldGain", &A::GoldGain}, {"StorageBoxUse", &A::StorageBoxUse}, {"ConstructionBoxUse", &A::ConstructionBoxUse},
        {"ConstructionFieldEnlarge", &A::ConstructionFieldEnlarge},
        {"ConstructionFieldDecrease", &A::ConstructionFieldDecrease}, {"BuildingBoxUse", &A::BuildingBoxUse},
        {"BuildingTap", &A::BuildingTap}, {"BuildingBuilt", &A::BuildingBuilt}, {"BlueprintPick", &A::BlueprintPick},
        {"BlueprintBack", &A::BlueprintBack}, {"BlueprintBuild", &A::BlueprintBuild},
        {"BlueprintError", &A::BlueprintError}, {"BridgeBuilt0", &A::BridgeBuilt0}, {"BridgeBuilt1", &A::BridgeBuilt1},
        {"BuildingUnlock", &A::BuildingUnlock}, {"Star", &A::Star}, {"PerfectWin", &A::PerfectWin},
        {"GameStart", &A::GameStart}, {"GameEndStinger", &A::GameEndStinger},
        {"DiceRollingStinger", &A::DiceRollingStinger}, {"EmpireExpandingStinger", &A::EmpireExpandingStinger},
        {"CounterGain", &A::CounterGain}, {"TokenBlink", &A::TokenBlink}};
    return table;
}

AudioManager* AudioManager::Instance(Engine& engine) { return SceneService<AudioManager>(engine); }

void AudioManager::Awake() { GetEngine().Services().Provide<AudioManager>(this, Object().Ref()); }

void AudioManager::OnDestroy() { GetEngine().Services().Withdraw<AudioManager>(this); }

// Clamped again because the factor may exceed 1: level 0.75 with factor 1.2 gives 0.9, with factor
// 2 it gives 1 instead of 1.5.
float AudioManager::MusicTargetVolume() const { return Level(musicLevel_ * MusicVolumeFactor); }

void AudioManager::MusicPlay(const std::string& clip) {
    auto* audio = GetEngine().GetSystem<AudioSystem>();
    // An empty clip name leaves the current music playing; it is no way to stop it.
    if (!audio || clip.empty()) return;
    audio->Backend().Music().CrossFadeTo(clip, MusicTargetVolume(), MusicFadeOutTime, MusicFadeInTime);
}

// Has to be called after MusicVolumeFactor is changed directly, as a plain field tells nobody of
// its new value.
void AudioManager::MusicVolumeUpdate() {
    if (auto* audio = GetEngine().GetSystem<AudioSystem>()) audio->Backend().Music().SetVolumeNow(MusicTargetVolume());
}

void AudioManager::SetLevels(float soundLevel, float musicLevel) {
    // Stored before the backend is looked up, so SoundLevel() is right without audio too. The
    // music level is clamped in SetMusicLevel.
    soundLevel_ = Level(soundLevel);
    if (auto* audio = GetEngine().GetSystem<AudioSystem>()) audio->Backend().SetEffectsLevel(soundLevel_);
    SetMusicLevel(musicLevel);
}

void AudioManager::SetMusicLevel(float musicLevel) {
    musicLevel_ = Level(musicLevel);
    MusicVolumeUpdate();
}

int AudioManager::Play(const Sfx& effect, float delay) { return effect.Play(GetEngine(), variation_, delay); }

int AudioManager::ResourceHarvestingSoundPlay(std::int32_t id) {
    // With three sounds, ids 0 to 2 play, while -1 and 3 return -1 without touching the list.
    if (id < 0 || static_cast<std::size_t>(id) >= ResourceHarvestingSounds.size()) return -1;
    return Play(ResourceHarvestingSounds[static_cast<std::size_t>(id)]);
}

int AudioManager::ResourceGainSoundPlay(std::int32_t id) {
    if (id < 0 || static_cast<std::size_t>(id) >= ResourceGainSounds.size()) return -1;
    return Play(ResourceGainSounds[static_cast<std::size_t>(id)]);
}

}  // namespace rh
