#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace rh {

/// What the engine can say about an SVG sprite file without drawing it: that it is there, is
/// well-formed XML below a size bound, and has a root <svg> that gives itself a size (a
/// positive width and height, or a viewBox with a positive extent). The front end's
/// rasteriser still decides how it looks; this is what --check-content and the fuzz target
/// rely on, with no display needed.
class SvgSpriteCheck {
public:
    /// Larger files are refused unread: a sprite is a few kilobytes of paths.
    static constexpr std::uintmax_t kMaxFileBytes = 4u << 20;

    /// "" when the file is a usable sprite, else the reason ("the file is empty").
    static std::string Problem(const std::filesystem::path& file);
    /// The same for a document already in memory.
    static std::string ProblemOfText(std::string_view text);
};

}  // namespace rh
