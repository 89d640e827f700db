#pragma once

#include <cstdint>

#include "platform/scene/Component.h"
#include "platform/scene/Signal.h"

namespace rh {

class Button;
class Label;

/// Previous and next buttons over a number of pages, with "current / count" in a label. The
/// buttons are interactable only where there is a page to go to; each change of page raises
/// OnPageChanged with the page number (from 0).
class PagesSwitcher : public Component {
public:
    Button* PreviousButton = nullptr;
    Button* NextButton = nullptr;
    /// Optional: "2 / 3".
    rh::Label* PageLabel = nullptr;

    /// Sets the number of pages (at least 1 is shown) and goes to page 0.
    void SetPagesNumber(std::int32_t pages);
    std::int32_t PagesNumber() const { return pages_; }
    std::int32_t CurrentPage() const { return current_; }
    /// Goes to a page, clamped to the pages there are.
    void PageSet(std::int32_t page);
    void Next() { PageSet(current_ + 1); }
    void Previous() { PageSet(current_ - 1); }

    Signal<std::int32_t> OnPageChanged;

private:
    void Refresh();

    std::int32_t pages_ = 1;
    std::int32_t current_ = 0;
};

}  // namespace rh
