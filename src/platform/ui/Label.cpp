/*
 * Parses markup lazily: new text only marks the runs stale, and the next Runs() call rebuilds
 * them.
 */
#include "platform/ui/Label.h"

namespace rh {

void Label::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    parsed_ = false;
    ++revision_;
}

const std::vector<TextRun>& Label::Runs() const {
    if (!parsed_) {
        runs_ = RichText::Parse(text_);
        parsed_ = true;
    }
    return runs_;
}

}  // namespace rh
