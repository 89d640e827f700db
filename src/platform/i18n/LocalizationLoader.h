#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/assets/ContentFault.h"

namespace rh {

class LocalizationTable;

/// Reads the language files of the localisation table: one JSON file per language,
/// named after its code, such as "fr.json":
///
///   {"code": "fr", "name": "Français", "terms": {"Play": "Jouer", "Quit": "Quitter"}}
///
/// Every fault is returned, never thrown: a file that cannot be read or parsed, or whose
/// code or name is missing, adds no language; a term whose translation is not a string is
/// skipped and the rest of the file loads.
class LocalizationLoader {
public:
    /// Loads every "*.json" file of folder, in file-name order except that the file of
    /// primaryCode comes first, so that language is the fallback of the table.
    static ContentFaults LoadFolder(LocalizationTable& table, const std::filesystem::path& folder,
                                    std::string_view primaryCode = "en");
    /// Loads one language file's text; `file` names it in faults, and its stem is the code
    /// the file must declare. Returns whether a language was added.
    static bool LoadText(LocalizationTable& table, std::string_view text, const std::string& file,
                         ContentFaults& faults);
};

}  // namespace rh
