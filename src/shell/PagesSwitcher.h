#pragma once

#include <functional>
#include <vector>

#include "platform/scene/Component.h"

namespace rh {

class Button;
class Template;
class Toggle;
class ToggleGroup;

/// Page buttons under a toggle group, with previous and next buttons. Setup makes one page
/// button per page (labelled 1, 2, … through its ButtonText), each a toggle of Group; the page
/// shown is the toggle that is on. PrevButton is interactable while a page before exists,
/// NextButton while one after exists; OnPageChanged hears each change of page once (the old
/// page's toggle going off as the group moves on is no change; a lone toggle turned off is
/// page 0). Moving to a page other than the first plays the toggle sound.
class PagesSwitcher : public Component {
public:
    const Template* PageButtonTemplate = nullptr;
    Button* PrevButton = nullptr;
    Button* NextButton = nullptr;
    ToggleGroup* Group = nullptr;
    std::function<void(int)> OnPageChanged;

    void Setup(int pagesNumber);
    void PageNumberSet(int pageNumber);
    void Next();
    void Prev();
    int PageCurrent() const { return pageCurrent_; }
    int PagesNumber() const { return static_cast<int>(pageButtons_.size()); }

private:
    void HandleToggle(int index, bool isOn);

    int pageCurrent_ = 0;
    std::vector<Toggle*> pageButtons_;
};

}  // namespace rh
