/*
 * Keeps one settings record in memory and mirrors it as XML text under a single key of the store.
 * Start fills in the defaults and then tries Load, which either replaces the whole record or
 * leaves it as it was. The tutorial flags form a list as long as the configured hint count, and
 * completing a step writes the record back through Save.
 */
#include "persistence/AppSettings.h"

#include "platform/log/Log.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/storage/SetAside.h"
#include "platform/storage/XmlRecordSerializer.h"

namespace rh {

AppSettings::AppSettings(KeyValueStore* store) : AppSettings(store, Config{}) {}

// Default runs in the body because it reads config_, which has to be initialised first.
AppSettings::AppSettings(KeyValueStore* store, Config config) : store_(store), config_(std::move(config)) { Default(); }

void AppSettings::Default() {
    Current = SettingsData{};
    Current.Version = config_.version;
    Current.LanguageName = config_.languageName;
    TutorialResetCompletion();
}

bool AppSettings::Load() {
    if (!store_) return false;
    const std::string text = store_->Get(config_.key);
    if (text.empty()) return false;
    try {
        Current = XmlRecordSerializer::FromXml<SettingsData>(text);
    } catch (const std::exception& error) {
        // Current is untouched: FromXml hands nothing out on failure.
        const std::string aside = SetAsideName(config_.key, [&](const std::string& key) { return store_->Has(key); });
        try {
            // The copy is stored before the original is deleted, so if Set throws, the text is
            // still under its old key, and Start then finds that key and leaves it alone.
            store_->Set(aside, text);
            store_->Delete(config_.key);
            store_->Flush();
            brokenKeptAs_ = aside;
            Log::Warning(std::string("The settings could not be read (") + error.what() +
                         "); the defaults are used and the stored text was kept under '" + aside + "'");
        } catch (const std::exception& storeError) {
            Log::Warning(std::string("The settings could not be read (") + error.what() +
                         ") nor kept aside (" + storeError.what() + "); the defaults are used");
        }
        return false;
    }
    // A list of another length restarts the hints: with 3 flags stored and 5 configured, all 5
    // become false. IsTutorialEnabled keeps its loaded value.
    if (Current.TutorialStepsCompletion.size() != config_.menuHintsCount) TutorialResetCompletion();
    return true;
}

bool AppSettings::Save() {
    Current.Version = config_.version;
    if (!store_) return false;
    try {
        store_->Set(config_.key, XmlRecordSerializer::ToXml(Current));
        store_->Flush();
        return true;
    } catch (const std::exception& error) {
        Log::Warning(std::string("Unable to save settings: ") + error.what());
        return false;
    }
}

void AppSettings::Start() {
    Default();
    if (Load()) return;
    // Nothing usable was stored (or an unreadable text was kept aside): store the defaults,
    // unless the bad text is still where it was.
    if (store_ && !store_->Has(config_.key)) Save();
}

void AppSettings::TutorialResetCompletion() { Current.TutorialStepsCompletion.assign(config_.menuHintsCount, false); }

bool AppSettings::TutorialIsEnableAndNotComleted(std::size_t stepId) const {
    const auto& flags = Current.TutorialStepsCompletion;
    // A step past the end of the list counts as not completed, so IsTutorialEnabled alone decides.
    return Current.IsTutorialEnabled && !(stepId < flags.size() && flags[stepId]);
}

void AppSettings::TutorialStepComplete(std::size_t stepId) {
    auto& flags = Current.TutorialStepsCompletion;
    if (stepId < flags.size()) flags[stepId] = true;
    if (TutorialAllStepsCompleted()) Current.IsTutorialEnabled = false;
    Save();
}

bool AppSettings::TutorialAllStepsCompleted() const {
    for (bool done : Current.TutorialStepsCompletion) {
        if (!done) return false;
    }
    return true;
}

}  // namespace rh
