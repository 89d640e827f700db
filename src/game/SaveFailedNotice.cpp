/*
 * Maps a save failure to a text term, shows the panel and starts a timed step that hides it again.
 * The panel starts hidden in Awake, and each Show replaces the running timer.
 */
#include "game/SaveFailedNotice.h"

#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Step.h"
#include "shell/TextSetter.h"

namespace rh {

namespace {
Step HideAfter(SceneObject& panel, float seconds) {
    co_await WaitSecondsRealtime{seconds};
    panel.SetActive(false);
}
}  // namespace

SaveFailedNotice* SaveFailedNotice::Find(const Component& from) {
    const auto found = from.GetEngine().FindObjectsOfType<SaveFailedNotice>(true);
    return found.empty() ? nullptr : found.front();
}

void SaveFailedNotice::Awake() {
    if (Panel) Panel->SetActive(false);
}

// The term is recorded even when there is no panel, so ShownTerm still reports the last failure.
void SaveFailedNotice::Show(GameSaveFailure failure) {
    switch (failure) {
        case GameSaveFailure::DiskFull: shownTerm_ = DiskFullTerm; break;
        case GameSaveFailure::NotWritable: shownTerm_ = NotWritableTerm; break;
        // None has no message of its own and falls through to the general one.
        case GameSaveFailure::None:
        case GameSaveFailure::Other: shownTerm_ = OtherTerm; break;
    }
    if (Text) Text->Term = shownTerm_;
    // An earlier timer would hide the new message too soon: with 6 seconds and a second Show after
    // 4, the panel would close 2 seconds later instead of 6.
    StopAllSteps();
    if (!Panel) return;
    Panel->SetActive(true);
    if (Text) Text->SetText();
    StartStep(HideAfter(*Panel, ShowSeconds));
}

bool SaveFailedNotice::IsShown() const { return Panel && Panel->ActiveInHierarchy(); }

}  // namespace rh
