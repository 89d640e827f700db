#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace rh {

/// The player's device-wide choices, stored as plain XML text in the key-value store (its
/// elements are these fields, in this order).
struct SettingsData {
    static constexpr const char* kTypeName = "SettingsData";

    /// Set to the configured version on every save; not compared on load.
    std::int32_t Version = 1;
    /// The language current when the defaults were made; written, never read back.
    std::string LanguageName;
    bool IsTutorialEnabled = true;
    /// Sound effects' volume, 0 to 1.
    float SoundLevel = 0.75f;
    /// Music volume, 0 to 1.
    float MusicLevel = 0.75f;
    /// Dice rolls skip their throw and are laid out at once.
    bool IsRollInstant = false;
    /// One flag per menu hint, indexed by hint id: whether it was seen.
    std::vector<bool> TutorialStepsCompletion;
    /// The folder that holds the cloud copy of the profile (a folder a sync tool mirrors); empty
    /// for no cloud saves. The command line's --cloud-dir takes precedence for its run.
    std::string CloudFolder;

    template <class V>
    void Fields(V& v) {
        v("Version", Version);
        v("LanguageName", LanguageName);
        v("IsTutorialEnabled", IsTutorialEnabled);
        v("SoundLevel", SoundLevel);
        v("MusicLevel", MusicLevel);
        v("IsRollInstant", IsRollInstant);
        v("TutorialStepsCompletion", TutorialStepsCompletion);
        v("CloudFolder", CloudFolder);
    }

    bool operator==(const SettingsData&) const = default;
};

}  // namespace rh
