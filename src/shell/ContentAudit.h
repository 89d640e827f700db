#pragma once

#include <filesystem>

#include "platform/assets/ContentFault.h"

namespace rh {

class ContentLoader;

/// The game's own checks of a content folder, for --check-content: what the loader cannot see
/// because only the game knows it.
///
/// - The files the game cannot start without: "i18n/en.json" (the fallback language),
///   "scenes/Main.json" and "scenes/Gameplay.json".
/// - Every sprite content names (the sprite fields of engine and game types, the inline
///   sprites of label markup) is a file "sprites/<name>.svg", and every sprite file is a
///   usable SVG.
/// - Every term content or code names is in every language, and every language has the
///   terms of the others.
/// - Unused sprites, terms and shape schemes are listed as warnings.
///
/// Faults name the file and the JSON path of the use (a broken sprite file is named itself).
class ContentAudit {
public:
    static void Run(const std::filesystem::path& contentDir, ContentFaults& faults);
    /// Adds Run to the loader's checks.
    static void AddTo(ContentLoader& loader);
};

}  // namespace rh
