/*
 * Switches between numbered pages, with one toggle per page when a template and group are set.
 * Requests go through PageNumberSet, which turns a toggle on; its listener calls HandleToggle, and
 * that leads to PageChanged. Without toggles PageNumberSet calls PageChanged directly. PageChanged
 * alone updates the arrows, the label and the listeners.
 */
#include "shell/PagesSwitcher.h"

#include <algorithm>
#include <string>

#include "platform/content/TemplateLibrary.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "shell/ButtonText.h"
#include "shell/UISoundPlayer.h"

namespace rh {

void PagesSwitcher::Setup(int pagesNumber) {
    for (Toggle* t : pageButtons_)
        if (t && !t->IsDestroyed()) GetEngine().Destroy(t->Object());
    pageButtons_.clear();
    // Zero pages still count as one: the loop below makes no button and the label reads "1 / 1".
    pagesNumber_ = std::max(1, pagesNumber);
    if (PageButtonTemplate && Group) {
        for (int i = 0; i < pagesNumber; ++i) {
            SceneObject* copy = Instantiate(*PageButtonTemplate, &Group->Object());
            Toggle* toggle = copy ? copy->GetComponentInChildren<Toggle>(true) : nullptr;
            if (!toggle) continue;
            if (auto* text = copy->GetComponentInChildren<ButtonText>(true)) text->SetText(i + 1);
            // Switched off before the listener is attached, so this reset cannot reach
            // HandleToggle.
            toggle->SetIsOn(false, false);
            toggle->SetGroup(Group);
            toggle->OnValueChanged.AddListener([this, i](const ActionArgs& a) {
                HandleToggle(i, !a.values.empty() && a.values.front() != 0.0f);
            });
            pageButtons_.push_back(toggle);
        }
        if (!pageButtons_.empty()) pagesNumber_ = static_cast<int>(pageButtons_.size());
    }
    // No page has the index -1, so the first PageNumberSet(0) counts as a move even without
    // buttons.
    pageCurrent_ = -1;
    PageNumberSet(0);
}

void PagesSwitcher::PageNumberSet(int pageNumber) {
    if (pageNumber < 0 || pageNumber >= PagesNumber()) return;
    if (pageButtons_.empty()) {
        if (pageNumber != pageCurrent_) PageChanged(pageNumber);
        return;
    }
    Toggle* toggle = pageButtons_[static_cast<std::size_t>(pageNumber)];
    if (toggle->IsOn()) HandleToggle(pageNumber, true);  // already on: the buttons and listeners still hear of it
    else toggle->SetIsOn(true);
}

void PagesSwitcher::Next() {
    if (pageCurrent_ + 1 < PagesNumber()) PageNumberSet(pageCurrent_ + 1);
}

void PagesSwitcher::Prev() {
    if (pageCurrent_ > 0) PageNumberSet(pageCurrent_ - 1);
}

void PagesSwitcher::HandleToggle(int index, bool isOn) {
    if (!isOn) {
        // The group turns the old page off after the new one is on: that is no change of page.
        for (Toggle* t : pageButtons_)
            if (t->IsOn()) return;
        // No toggle is left on, so the page falls back to the first.
        index = 0;
    }
    PageChanged(index);
}

void PagesSwitcher::PageChanged(int index) {
    const bool moved = index != pageCurrent_;
    pageCurrent_ = index;
    // Page 0 stays silent, which also keeps Setup from making a sound.
    if (moved && index != 0)
        if (UISoundPlayer* sounds = UISoundPlayer::Instance(GetEngine())) sounds->Toggle();
    if (PrevButton) PrevButton->interactable = pageCurrent_ > 0;
    // On index 2 of 3 pages, 2 + 1 < 3 fails and the button locks.
    if (NextButton) NextButton->interactable = pageCurrent_ + 1 < PagesNumber();
    if (PageLabel) PageLabel->SetText(std::to_string(pageCurrent_ + 1) + " / " + std::to_string(PagesNumber()));
    // Emitted even when the page is the same, after the controls are up to date.
    OnPageChanged.Emit(pageCurrent_);
}

}  // namespace rh
