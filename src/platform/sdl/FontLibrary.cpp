/*
 * Picks a regular and a bold font file once, at construction, then opens SDL_ttf fonts on request
 * and caches them by weight and pixel size. A given path comes before the environment variable;
 * fontconfig, or the bundled pair in the browser build, is consulted only when both are empty.
 * Failures are logged and end as an empty path or a null font, so callers of Get must check its
 * result.
 */
#include "platform/sdl/FontLibrary.h"

#ifndef __EMSCRIPTEN__
#include <fontconfig/fontconfig.h>
#endif

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "platform/log/Log.h"

namespace rh {

namespace {

bool Readable(const std::string& file) { return !file.empty() && std::ifstream(file).good(); }

std::string Pick(const std::string& given, const char* env, const char* pattern, const char* what) {
    std::string file = given;
    if (file.empty())
        if (const char* e = std::getenv(env); e && *e) file = e;
    // A named file that cannot be read ends the search with an empty result; it does not fall
    // through to fontconfig.
    if (!file.empty()) {
        if (Readable(file)) return file;
        Log::Warning(std::string("font (") + what + "): cannot read " + file);
        return {};
    }
    file = FontLibrary::Find(pattern);
    if (Readable(file)) return file;
    Log::Warning(std::string("font (") + what + "): fontconfig finds no '" + pattern +
                 "'; install fonts-dejavu-core or set " + env + " to a .ttf file");
    return {};
}

}  // namespace

#ifdef __EMSCRIPTEN__

// The browser build has no fontconfig: the page bundles the two faces in /fonts.
std::string FontLibrary::Find(const std::string& pattern) {
    const bool bold = pattern.find(":bold") != std::string::npos;
    return bold ? "/fonts/DejaVuSans-Bold.ttf" : "/fonts/DejaVuSans.ttf";
}

#else

std::string FontLibrary::Find(const std::string& pattern) {
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) return {};
    std::string file;
    FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str()));
    if (pat) {
        FcConfigSubstitute(config, pat, FcMatchPattern);
        FcDefaultSubstitute(pat);
        FcResult result = FcResultNoMatch;
        // FcFontMatch returns the closest installed font, so the file may belong to another family
        // than the one asked for.
        if (FcPattern* match = FcFontMatch(config, pat, &result)) {
            // The string belongs to match, so it is copied into file before match is destroyed.
            FcChar8* path = nullptr;
            if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch && path)
                file = reinterpret_cast<const char*>(path);
            FcPatternDestroy(match);
        }
        FcPatternDestroy(pat);
    }
    FcConfigDestroy(config);
    return file;
}

#endif

FontLibrary::FontLibrary(std::string regularFile, std::string boldFile) {
    // SDL_ttf counts its users; every library holds one reference.
    ttfReady_ = TTF_Init() == 0;
    if (!ttfReady_) Log::Warning(std::string("SDL_ttf: ") + TTF_GetError());
    regular_ = Pick(regularFile, "ROLLHAVEN_FONT", "DejaVu Sans", "regular");
    bold_ = Pick(boldFile, "ROLLHAVEN_FONT_BOLD", "DejaVu Sans:bold", "bold");
    if (bold_.empty()) bold_ = regular_;
}

FontLibrary::~FontLibrary() {
    // Fonts have to be closed before TTF_Quit; sizes that failed to open are stored as null and
    // skipped.
    for (auto& [key, font] : open_)
        if (font) TTF_CloseFont(font);
    if (ttfReady_) TTF_Quit();
}

TTF_Font* FontLibrary::Get(bool bold, int pixelSize) {
    // Clamping before the key is built lets requests for 2 and 4 share one entry.
    pixelSize = std::clamp(pixelSize, 4, 512);
    const auto key = std::make_pair(bold, pixelSize);
    // A stored null is a hit too, so a size that failed is not tried again.
    if (auto it = open_.find(key); it != open_.end()) return it->second;
    const std::string& file = bold ? bold_ : regular_;
    TTF_Font* font = file.empty() || !ttfReady_ ? nullptr : TTF_OpenFont(file.c_str(), pixelSize);
    if (!font && !file.empty() && !reported_) {
        Log::Warning("font: cannot open " + file + ": " + TTF_GetError());
        reported_ = true;
    }
    if (font) TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    open_[key] = font;
    return font;
}

}  // namespace rh
