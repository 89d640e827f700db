#pragma once

#include <string>
#include <vector>

#include "platform/text/RichText.h"
#include "platform/ui/Graphic.h"

namespace rh {

/// A text on the canvas. Its text is markup (see RichText): bold, sizes, colours and inline
/// sprites. `color` is the colour of text no colour tag covers.
class Label : public Graphic {
public:
    enum class HAlign { Left, Center, Right };
    enum class VAlign { Top, Middle, Bottom };

    /// Font size in canvas units (the line's em height).
    float fontSize = 48.0f;
    bool bold = false;
    HAlign hAlign = HAlign::Center;
    VAlign vAlign = VAlign::Middle;
    /// Break lines at blanks to fit the width; off: only explicit line feeds break.
    bool wrap = true;
    /// Labels are not raycast targets by default, so a label on a button lets the tap through.
    bool raycastTarget = false;
    /// Line height as a multiple of the font's own line height.
    float lineSpacing = 1.0f;

    const std::string& Text() const { return text_; }
    void SetText(std::string text);
    /// The parsed runs of the current text (parsed once per change).
    const std::vector<TextRun>& Runs() const;
    /// Increases on every text change; renderers key their caches on it.
    std::uint64_t Revision() const { return revision_; }

private:
    std::string text_;
    mutable std::vector<TextRun> runs_;
    mutable bool parsed_ = true;
    std::uint64_t revision_ = 0;
};

}  // namespace rh
