#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/random/Random.h"
#include "platform/scene/Component.h"
#include "shell/Sfx.h"

namespace rh {

/// The game's sounds: the music source's theme with its cross-fades, the player's levels and
/// the board of named effects. One per game (`Instance`), in the main scene. Everything plays
/// through the engine's AudioSystem; without one (headless runs, tests without audio) it is
/// silent and keeps its state all the same.
///
/// The levels come from the player's settings: whoever owns them (the app controller at start,
/// the settings panel on a change) hands them over with SetLevels / SetMusicLevel. The effect
/// level scales every effect of the backend, so at 0 nothing plays at all.
class AudioManager : public Component {
public:
    float MusicVolumeFactor = 1.0f;
    float MusicFadeInTime = 1.5f;
    float MusicFadeOutTime = 0.8f;
    std::string MenuTheme = "theme_menu";

    Sfx Tap, Back, Confirm, Cancel, Tick, Toggle, PanelSwooshIn, PanelSwooshOut, PopupShow, PopupHide;
    Sfx TutorialPopupShow, TutorialPopupHide, TurnEnd, Undo, DiceRoll, DiceResult, ItemSelect, Claim;
    Sfx VPGain, WorkerGain, GoldGain, StorageBoxUse, ConstructionBoxUse, ConstructionFieldEnlarge;
    Sfx ConstructionFieldDecrease, BuildingBoxUse, BuildingTap, BuildingBuilt, BlueprintPick, BlueprintBack;
    Sfx BlueprintBuild, BlueprintError, BridgeBuilt0, BridgeBuilt1;
    std::vector<Sfx> ResourceHarvestingSounds;
    std::vector<Sfx> ResourceGainSounds;
    Sfx BuildingUnlock, Star, PerfectWin, GameStart, GameEndStinger, DiceRollingStinger, EmpireExpandingStinger;
    Sfx CounterGain, TokenBlink;

    /// The named effects, by their content names (the registry binds them from this table).
    static const std::vector<std::pair<const char*, Sfx AudioManager::*>>& NamedEffects();

    static AudioManager* Instance(Engine& engine);

    /// Plays clip or cross-fades to it: nothing playing, it starts from 0 and fades in to the
    /// music level over MusicFadeInTime (in-sine); another clip playing, that one fades out over
    /// MusicFadeOutTime (out-sine) first; the same clip playing, nothing changes.
    void MusicPlay(const std::string& clip);
    /// Applies the music level to the music source at once.
    void MusicVolumeUpdate();
    /// Sound and music levels, each 0..1.
    void SetLevels(float soundLevel, float musicLevel);
    void SetMusicLevel(float musicLevel);
    float SoundLevel() const { return soundLevel_; }
    float MusicLevel() const { return musicLevel_; }
    /// The music volume the level asks for: level × MusicVolumeFactor.
    float MusicTargetVolume() const;

    /// Plays an effect (delay < 0: its own delay). Returns the source, or -1.
    int Play(const Sfx& effect, float delay = -1.0f);
    /// An entry of ResourceHarvestingSounds / ResourceGainSounds; an id outside plays nothing.
    int ResourceHarvestingSoundPlay(std::int32_t gatheringSoundId);
    int ResourceGainSoundPlay(std::int32_t resourceGainSoundId);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    float soundLevel_ = 0.75f;
    float musicLevel_ = 0.75f;
    /// Volume and pitch variation only: a sound drawn at random never moves the game's own
    /// seeded sequence, so a seeded game plays the same with or without sound.
    Random variation_;
};

}  // namespace rh
