#pragma once

#include <SDL_ttf.h>

#include <map>
#include <string>

namespace rh {

/// The fonts of every label: a regular and a bold face, opened at each pixel size in use.
///
/// The faces are found with fontconfig ("DejaVu Sans", and its bold) unless a file is given:
/// the environment variables ROLLHAVEN_FONT and ROLLHAVEN_FONT_BOLD, or the constructor's
/// paths, win. A face that cannot be found or opened is reported, naming the file or the
/// family, and labels in it are not drawn (the rest of the frame is): never a crash.
class FontLibrary {
public:
    FontLibrary(std::string regularFile = {}, std::string boldFile = {});
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    /// The face at a pixel size (clamped to 4..512), or nullptr when it is missing.
    /// Bold falls back to regular when only the bold face is missing.
    TTF_Font* Get(bool bold, int pixelSize);
    bool Ok() const { return !regular_.empty(); }
    const std::string& RegularFile() const { return regular_; }
    const std::string& BoldFile() const { return bold_; }

    /// The file fontconfig picks for a pattern such as "DejaVu Sans:bold", or empty.
    static std::string Find(const std::string& pattern);

private:
    std::string regular_;
    std::string bold_;
    std::map<std::pair<bool, int>, TTF_Font*> open_;
    bool reported_ = false;
    bool ttfReady_ = false;
};

}  // namespace rh
