/*
 * Turns JSON language files into languages of a LocalizationTable, collecting problems as faults
 * instead of stopping at the first. LoadFolder lists and orders the files, reads each one whole
 * and hands its text to LoadText. LoadText checks the structure, then the required fields, then
 * the single translations, and calls AddLanguage only at the end, so a rejected file leaves the
 * table untouched. Each fault carries the file name and a JSON pointer to the place, empty when
 * the whole file or folder is meant.
 */
#include "platform/i18n/LocalizationLoader.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <vector>

#include "platform/i18n/LocalizationTable.h"
#include "platform/json/JsonText.h"

namespace rh {

namespace {

// A JSON-pointer token: "~" and "/" in a key are written "~0" and "~1".
std::string PointerToken(std::string_view key) {
    // Works on one character at a time, so a "~" written by an escape is not escaped again:
    // "a/b~c" becomes "a~1b~0c".
    std::string out;
    for (char c : key) {
        if (c == '~')
            out += "~0";
        else if (c == '/')
            out += "~1";
        else
            out += c;
    }
    return out;
}

// nlohmann's messages start with "[json.exception.parse_error.101] "; the rest is the reason.
std::string ParseReason(const std::string& what) {
    const std::size_t end = what.find("] ");
    return "invalid JSON: " + (what.front() == '[' && end != std::string::npos ? what.substr(end + 2) : what);
}

// Returns the text of a required field, or adds one fault and returns nothing. The caller can
// therefore check several fields before giving up.
std::optional<std::string> RequiredString(const nlohmann::json& root, const char* key,
                                          const std::string& file, ContentFaults& faults) {
    const auto it = root.find(key);
    const std::string path = std::string("/") + key;
    if (it == root.end()) {
        faults.push_back({file, path, std::string("missing \"") + key + "\""});
        return std::nullopt;
    }
    if (!it->is_string() || it->get_ref<const std::string&>().empty()) {
        faults.push_back({file, path, "must be a non-empty string"});
        return std::nullopt;
    }
    return it->get<std::string>();
}

}  // namespace

bool LocalizationLoader::LoadText(LocalizationTable& table, std::string_view text, const std::string& file,
                                  ContentFaults& faults) {
    nlohmann::json root;
    try {
        root = ParseJson(text);
    } catch (const nlohmann::json::exception& e) {
        // Not only parse errors: a number beyond double range ("1e1112") is out_of_range.
        faults.push_back({file, "", ParseReason(e.what())});
        return false;
    }
    if (!root.is_object()) {
        faults.push_back({file, "", "a language file must be a JSON object"});
        return false;
    }
    // An unknown field is reported but does not keep the language from loading.
    for (const auto& [key, value] : root.items())
        if (key != "code" && key != "name" && key != "terms")
            faults.push_back(
                {file, "/" + PointerToken(key), "unknown field (expected code, name and terms)"});

    // All three fields are examined before the return below, so one pass reports every missing or
    // malformed one of them.
    const auto code = RequiredString(root, "code", file, faults);
    const auto name = RequiredString(root, "name", file, faults);
    const auto terms = root.find("terms");
    bool termsOk = true;
    if (terms == root.end()) {
        faults.push_back({file, "/terms", "missing \"terms\""});
        termsOk = false;
    } else if (!terms->is_object()) {
        faults.push_back({file, "/terms", "must be an object of term to translation"});
        termsOk = false;
    }
    if (!code || !name || !termsOk) return false;

    // For "lang/fr.json" the stem is "fr". A different code is only reported: the language still
    // loads, under the code it declares.
    const std::string stem = std::filesystem::path(file).stem().string();
    if (*code != stem)
        faults.push_back(
            {file, "/code", "code \"" + *code + "\" does not match the file name \"" + stem + ".json\""});
    // AddLanguage would replace the terms of a language with the same code, so this check has to
    // come first. The file loaded earlier wins.
    if (std::any_of(table.Languages().begin(), table.Languages().end(),
                    [&](const Language& l) { return l.code == *code; })) {
        faults.push_back({file, "/code", "language \"" + *code + "\" is already loaded from another file"});
        return false;
    }

    LocalizationTable::Terms loaded;
    for (const auto& [term, translation] : terms->items()) {
        if (!translation.is_string()) {
            faults.push_back({file, "/terms/" + PointerToken(term), "a translation must be a string"});
            continue;
        }
        // The keys of a JSON object are unique once parsed, so emplace does not meet a term twice.
        loaded.emplace(term, translation.get<std::string>());
    }
    table.AddLanguage({*code, *name}, std::move(loaded));
    return true;
}

ContentFaults LocalizationLoader::LoadFolder(LocalizationTable& table, const std::filesystem::path& folder,
                                             std::string_view primaryCode) {
    ContentFaults faults;
    std::error_code ec;
    // With the error code passed in, a folder that cannot be examined gives false instead of an
    // exception and is reported like a missing one.
    if (!std::filesystem::is_directory(folder, ec)) {
        faults.push_back({folder.string(), "", "localisation folder not found"});
        return faults;
    }
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.is_regular_file(ec) && entry.path().extension() == ".json") files.push_back(entry.path());
    if (ec) faults.push_back({folder.string(), "", "cannot list the folder: " + ec.message()});
    // Directory iteration has no specified order; sorting makes the language list, and which of
    // two files with the same code wins, the same on every run.
    std::sort(files.begin(), files.end());
    // Moves the primary language to the front and leaves the others sorted: de, en, fr becomes en,
    // de, fr for "en". If no file has that stem, the first in sorted order becomes the fallback.
    std::stable_partition(files.begin(), files.end(),
                          [&](const auto& p) { return p.stem().string() == primaryCode; });
    if (files.empty()) faults.push_back({folder.string(), "", "no language files (*.json)"});

    for (const auto& path : files) {
        std::ifstream in(path, std::ios::binary);
        if (!in.is_open()) {
            // A file that cannot be opened costs only its own language; the loop goes on with the
            // next.
            faults.push_back({path.string(), "", "cannot open the file"});
            continue;
        }
        std::ostringstream text;
        text << in.rdbuf();
        LoadText(table, text.str(), path.string(), faults);
    }
    return faults;
}

}  // namespace rh
