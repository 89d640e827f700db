#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace rh {

class AppSettings;
class Label;
class MenuPanel;
class Slider;
class Toggle;

/// The settings panel. Refresh (each time the panel shows) sets the controls from the settings
/// and the active profile's name; each control's change is stored and saved at once (the
/// music level is applied at once and saved by the panel's Save, bound to its Back button, or
/// by the next other save). The sound slider runs in tenths (0..10), the music slider carries
/// the level itself (0..1); both move freely, levels are kept in whole percents and each shows
/// beside its slider as players read it ("75%"). The sound's tick plays as the level enters
/// another tenth, like a detent, not at every percent of a drag. The language chosen is kept
/// in the settings (LanguageName) and taken again at the next start.
class SettingsController : public Component {
public:
    static constexpr float soundLevelMultiplier = 10.0f;

    Slider* SoundLevel = nullptr;
    Slider* MusicLevel = nullptr;
    Toggle* TutorialToggle = nullptr;
    Toggle* InstantRollToggle = nullptr;
    Label* EmpireName = nullptr;
    /// Shows the current language's own name.
    Label* LanguageName = nullptr;
    /// Show the sound and the music level as percentages.
    Label* SoundLevelValue = nullptr;
    Label* MusicLevelValue = nullptr;

    /// A level (0..1) as the panel shows it: a whole percentage, "75%".
    static std::string LevelText(float level);
    /// A level rounded to the whole percent it is kept in.
    static float LevelRounded(float level);

    void Refresh();
    void SoundValueChanged(float val);
    void MusicVolumeChanged(float val);
    void ToggleTutorial(bool isOn);
    void ToggleInstantRoll(bool isOn);
    void LanguageNext();
    void LanguagePrev();
    void Save();

    /// The language after / before current in codes, wrapping; the first (last) when current
    /// is not among them; empty for no codes.
    static std::string NextOf(const std::vector<std::string>& codes, const std::string& current);
    static std::string PrevOf(const std::vector<std::string>& codes, const std::string& current);

private:
    AppSettings* Settings() const;
    void LanguageSet(const std::string& code);
    void LevelLabelsRefresh();
    /// While Refresh sets the controls their change notices are not the player's.
    bool refreshing_ = false;
};

}  // namespace rh
