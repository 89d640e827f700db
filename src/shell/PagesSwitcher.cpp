#include "shell/PagesSwitcher.h"

#include <algorithm>
#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace rh {

void PagesSwitcher::SetPagesNumber(std::int32_t pages) {
    pages_ = std::max(1, pages);
    current_ = -1;
    PageSet(0);
}

void PagesSwitcher::PageSet(std::int32_t page) {
    page = std::clamp(page, 0, pages_ - 1);
    if (page == current_) return;
    current_ = page;
    Refresh();
    OnPageChanged.Emit(current_);
}

void PagesSwitcher::Refresh() {
    if (PreviousButton) PreviousButton->interactable = current_ > 0;
    if (NextButton) NextButton->interactable = current_ + 1 < pages_;
    if (PageLabel) PageLabel->SetText(std::to_string(current_ + 1) + " / " + std::to_string(pages_));
}

}  // namespace rh
