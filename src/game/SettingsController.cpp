/*
 * Carries values both ways between the settings and the panel's controls. Refresh writes settings
 * into the controls under a flag that makes the change handlers return early. Each handler in turn
 * ignores a value equal to the stored one, stores the new one and then passes it on to audio,
 * labels or saving. A language change goes through the localization table first and ends in a full
 * Refresh.
 */
#include "game/SettingsController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "persistence/AppSettings.h"
#include "persistence/ProfilesManager.h"
#include "platform/i18n/LocalizationTable.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "shell/AudioManager.h"
#include "shell/MenuHints.h"
#include "shell/TextSetter.h"
#include "shell/UISoundPlayer.h"

namespace rh {

namespace {
/// Levels compare as the sliders show them: a thousandth apart is the same level.
bool SameLevel(float a, float b) { return std::fabs(a - b) < 0.0005f; }
}  // namespace

AppSettings* SettingsController::Settings() const { return GetEngine().Services().Find<AppSettings>(); }

void SettingsController::Refresh() {
    AppSettings* settings = Settings();
    if (!settings) return;
    // Nothing between here and the reset below may return early: the flag would stay set and the
    // slider and toggle handlers would ignore the player from then on.
    refreshing_ = true;
    const SettingsData& s = settings->Current;
    // The stored level 0.75 stands at 7.5 on this slider; SoundValueChanged divides by the same
    // factor on the way back.
    if (SoundLevel) SoundLevel->SetValue(s.SoundLevel * soundLevelMultiplier, false);
    if (MusicLevel) MusicLevel->SetValue(s.MusicLevel, false);
    if (TutorialToggle) TutorialToggle->SetIsOn(s.IsTutorialEnabled, false);
    if (InstantRollToggle) InstantRollToggle->SetIsOn(s.IsRollInstant, false);
    if (EmpireName) {
        const ProfilesManager* profiles = GetEngine().Services().Find<ProfilesManager>();
        const Profile* profile = profiles ? profiles->ActivePlayerProfile() : nullptr;
        EmpireName->SetText(profile ? profile->Nick() : std::string());
    }
    MenuHints::Show(GetEngine(), MenuHint::Settings);
    if (LanguageName)
        if (const auto* table = GetEngine().Services().Find<LocalizationTable>())
            for (const auto& language : table->Languages())
                if (language.code == table->CurrentLanguage()) LanguageName->SetText(language.name);
    LevelLabelsRefresh();
    refreshing_ = false;
}

std::string SettingsController::LevelText(float level) {
    return std::to_string(std::lround(std::clamp(level, 0.0f, 1.0f) * 100.0f)) + "%";
}

float SettingsController::LevelRounded(float level) {
    return static_cast<float>(std::lround(std::clamp(level, 0.0f, 1.0f) * 100.0f)) / 100.0f;
}

// Reads the stored levels, not the sliders, so a handler must store its value before calling this.
void SettingsController::LevelLabelsRefresh() {
    const AppSettings* settings = Settings();
    if (!settings) return;
    if (SoundLevelValue) SoundLevelValue->SetText(LevelText(settings->Current.SoundLevel));
    if (MusicLevelValue) MusicLevelValue->SetText(LevelText(settings->Current.MusicLevel));
}

void SettingsController::SoundValueChanged(float val) {
    AppSettings* settings = Settings();
    if (!settings || refreshing_) return;
    // A slider at 7.54 gives 0.754 and is kept as 0.75.
    const float level = LevelRounded(val / soundLevelMultiplier);
    const float previous = settings->Current.SoundLevel;
    // Small drags within one percent end here, without touching audio or saving.
    if (SameLevel(level, previous)) return;
    settings->Current.SoundLevel = level;
    if (AudioManager* audio = AudioManager::Instance(GetEngine())) audio->SetLevels(level, settings->Current.MusicLevel);
    // Tenths counted in whole percents, so 0.3 is in the third tenth however it was reached.
    const auto tenth = [](float l) { return std::lround(l * 100.0f) / 10; };
    // Integer division drops the last digit: 0.29 to 0.30 goes from tenth 2 to 3 and ticks, while
    // 0.31 to 0.35 stays in 3 and is silent. A jump over several tenths ticks once.
    if (tenth(level) != tenth(previous))
        if (UISoundPlayer* sounds = UISoundPlayer::Instance(GetEngine())) sounds->Tick();
    LevelLabelsRefresh();
    settings->Save();
}

// Unlike the sound slider this neither ticks nor saves, so the level stays in memory until
// something calls Save on the settings.
void SettingsController::MusicVolumeChanged(float val) {
    AppSettings* settings = Settings();
    if (!settings || refreshing_) return;
    const float level = LevelRounded(val);
    if (SameLevel(level, settings->Current.MusicLevel)) return;
    settings->Current.MusicLevel = level;
    if (AudioManager* audio = AudioManager::Instance(GetEngine())) audio->SetMusicLevel(level);
    LevelLabelsRefresh();
}

void SettingsController::ToggleTutorial(bool isOn) {
    AppSettings* settings = Settings();
    // Comparing with the stored value also keeps the toggle sound and the saving for real changes.
    if (!settings || refreshing_ || isOn == settings->Current.IsTutorialEnabled) return;
    if (UISoundPlayer* sounds = UISoundPlayer::Instance(GetEngine())) sounds->Toggle();
    if (isOn) {
        settings->TutorialEnable();
        // Switching the tutorial on also resets its completion; switching it off leaves that
        // alone.
        settings->TutorialResetCompletion();
    } else {
        settings->TutorialDisable();
    }
    settings->Save();
}

void SettingsController::ToggleInstantRoll(bool isOn) {
    AppSettings* settings = Settings();
    if (!settings || refreshing_ || isOn == settings->Current.IsRollInstant) return;
    if (UISoundPlayer* sounds = UISoundPlayer::Instance(GetEngine())) sounds->Toggle();
    settings->Current.IsRollInstant = isOn;
    settings->Save();
}

// With codes en, de, fr: de gives fr, and fr wraps to en. An unknown current code also gives en,
// and a single code gives itself.
std::string SettingsController::NextOf(const std::vector<std::string>& codes, const std::string& current) {
    if (codes.empty()) return {};
    const auto it = std::find(codes.begin(), codes.end(), current);
    if (it == codes.end() || it + 1 == codes.end()) return codes.front();
    return *(it + 1);
}

// With codes en, de, fr: de gives en, while en and an unknown code both give fr. The begin test
// must come before it - 1.
std::string SettingsController::PrevOf(const std::vector<std::string>& codes, const std::string& current) {
    if (codes.empty()) return {};
    const auto it = std::find(codes.begin(), codes.end(), current);
    if (it == codes.end() || it == codes.begin()) return codes.back();
    return *(it - 1);
}

namespace {
// Keeps the table's own order, which is the order the next and previous buttons step through.
std::vector<std::string> Codes(const LocalizationTable& table) {
    std::vector<std::string> codes;
    for (const auto& language : table.Languages()) codes.push_back(language.code);
    return codes;
}
}  // namespace

void SettingsController::LanguageNext() {
    if (const auto* table = GetEngine().Services().Find<LocalizationTable>())
        LanguageSet(NextOf(Codes(*table), table->CurrentLanguage()));
}

void SettingsController::LanguagePrev() {
    if (const auto* table = GetEngine().Services().Find<LocalizationTable>())
        LanguageSet(PrevOf(Codes(*table), table->CurrentLanguage()));
}

void SettingsController::LanguageSet(const std::string& code) {
    auto* table = GetEngine().Services().Find<LocalizationTable>();
    // The table must accept the code before it is stored, so a refused language never reaches the
    // settings.
    if (!table || code.empty() || !table->SetLanguage(code)) return;
    if (AppSettings* settings = Settings()) {
        settings->Current.LanguageName = code;
        // The language has already changed in the table at this point, so missing settings only
        // mean that the choice is not saved.
        settings->Save();
    }
    // The texts shown now take the new language (hidden ones take it when they show).
    for (TextSetter* text : GetEngine().FindObjectsOfType<TextSetter>()) text->SetText();
    // Brings the language's name up to date, along with the other controls; it also asks for the
    // settings hint again.
    Refresh();
}

void SettingsController::Save() {
    if (AppSettings* settings = Settings()) settings->Save();
}

}  // namespace rh
