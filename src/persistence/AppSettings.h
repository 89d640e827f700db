#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "persistence/SettingsData.h"

namespace rh {

class KeyValueStore;

/// The app's one settings record (Current, never empty) and its entry in the key-value store.
/// The app makes it at start-up (Start: defaults, load, defaults saved when nothing is stored)
/// and provides it in its engine's services; the roller, the audio and the tutorial read it.
///
/// A stored text that cannot be parsed is not lost: it is moved to the key "<key>.broken"
/// (numbered when taken), the log says so, and the defaults are used.
class AppSettings {
public:
    struct Config {
        /// The settings entry's key and the version written into it.
        std::string key = "__Settings";
        std::int32_t version = 1;
        /// The localisation table's language when the defaults are made.
        std::string languageName;
        /// Menu hints of the tutorial configuration: the length of the completion list.
        std::size_t menuHintsCount = 0;
    };

    /// store may be null: the settings then live in memory only.
    explicit AppSettings(KeyValueStore* store);
    AppSettings(KeyValueStore* store, Config config);

    SettingsData Current;

    const Config& Configuration() const { return config_; }

    /// Current becomes the defaults (the tutorial's flags reset).
    void Default();
    /// Reads the stored record into Current. False when nothing (or an empty text) is stored,
    /// or when the text cannot be parsed (kept aside, see above): the defaults stay then.
    bool Load();
    /// Writes Current (its Version set first) and flushes the store. False, logged, when the
    /// store cannot be written.
    bool Save();
    /// Defaults, Load, and the defaults saved at once when Load found nothing usable.
    void Start();

    void TutorialEnable() { Current.IsTutorialEnabled = true; }
    void TutorialDisable() { Current.IsTutorialEnabled = false; }
    void TutorialResetCompletion();
    bool TutorialIsEnableAndNotComleted(std::size_t stepId) const;
    /// Marks the hint seen; once every hint is seen the tutorial turns off. Saves.
    void TutorialStepComplete(std::size_t stepId);
    bool TutorialAllStepsCompleted() const;

    /// The key the last unparsable text was moved to, when that happened.
    const std::optional<std::string>& BrokenTextKeptAs() const { return brokenKeptAs_; }

private:
    KeyValueStore* store_;
    Config config_;
    std::optional<std::string> brokenKeptAs_;
};

}  // namespace rh
