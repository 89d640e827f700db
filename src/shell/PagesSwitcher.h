#pragma once

#include <cstdint>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Signal.h"

namespace rh {

class Button;
class Label;
class Template;
class Toggle;
class ToggleGroup;

/// Previous and next buttons over a number of pages. With a PageButtonTemplate and a Group,
/// Setup makes one page button per page (labelled 1, 2, … through its ButtonText), each a toggle
/// of Group, and the page shown is the toggle that is on; without them the pages are only
/// counted. PageLabel, when given, reads "current / count". PrevButton is interactable while a
/// page before exists, NextButton while one after exists; OnPageChanged hears each change of
/// page once (the old page's toggle going off as the group moves on is no change; a lone toggle
/// turned off is page 0). Moving to a page other than the first plays the toggle sound.
class PagesSwitcher : public Component {
public:
    const Template* PageButtonTemplate = nullptr;
    Button* PrevButton = nullptr;
    Button* NextButton = nullptr;
    ToggleGroup* Group = nullptr;
    rh::Label* PageLabel = nullptr;
    Signal<int> OnPageChanged;

    /// Sets the number of pages (at least one is shown) and goes to the first.
    void Setup(int pagesNumber);
    /// Goes to a page; a page that does not exist is ignored.
    void PageNumberSet(int pageNumber);
    void Next();
    void Prev();
    int PageCurrent() const { return pageCurrent_; }
    int PagesNumber() const { return pagesNumber_; }

private:
    void HandleToggle(int index, bool isOn);
    void PageChanged(int index);

    std::vector<Toggle*> pageButtons_;
    int pagesNumber_ = 1;
    int pageCurrent_ = 0;
};

}  // namespace rh
