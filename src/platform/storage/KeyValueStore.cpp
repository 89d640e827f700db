/*
 * Keeps a map of texts in memory and mirrors it to one JSON file. Construction loads the file into
 * entries_; lookups then read that map alone, while Set and Delete change it and raise dirty_. The
 * disk copy stays as it was until Flush encodes the whole map and replaces the file. Content of
 * the wrong form is moved aside under a free name during loading.
 */
#include "platform/storage/KeyValueStore.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/log/Log.h"
#include "platform/storage/StorageError.h"
#include "platform/storage/Utf8.h"
#include "platform/json/JsonText.h"

namespace rh {

// path_ is computed from files_ and fileName_, so those two members must stay declared before it
// in the class.
KeyValueStore::KeyValueStore(std::filesystem::path folder, std::string fileName)
    : files_(std::move(folder)), fileName_(std::move(fileName)), path_(files_.PathOf(fileName_)) {
    Load();
}

void KeyValueStore::Load() {
    // A missing file is a normal first start: the map stays empty and not dirty.
    if (!files_.Exists(fileName_)) return;
    const std::string text = files_.ReadText(fileName_);
    nlohmann::json document = ParseJsonOrDiscarded(text);
    if (document.is_discarded()) {
        KeepBrokenFile("it is not valid JSON");
        return;
    }
    if (!document.is_object()) {
        KeepBrokenFile("its top level is not an object");
        return;
    }
    for (auto& [key, value] : document.items()) {
        if (!value.is_string()) {
            // Entries ahead of the bad one are already in the map. With {"a":"x","b":1}, a is
            // stored before b is refused, so clearing prevents a half-loaded store.
            entries_.clear();
            KeepBrokenFile("the entry '" + key + "' is not a text");
            return;
        }
        entries_.emplace(key, value.get<std::string>());
    }
}

void KeyValueStore::KeepBrokenFile(const std::string& reason) {
    std::string aside = fileName_ + ".broken";
    // Takes the first free name: if .broken and .broken.2 exist, this file becomes .broken.3.
    for (int n = 2; files_.Exists(aside); ++n) aside = fileName_ + ".broken." + std::to_string(n);
    files_.Rename(fileName_, aside);
    Log::Warning("Key-value store '" + path_.string() + "' is broken (" + reason + "); kept it as '" +
                 files_.PathOf(aside).string() + "' and started empty");
}

std::string KeyValueStore::Get(std::string_view key, std::string_view fallback) const {
    auto found = entries_.find(key);
    return found != entries_.end() ? found->second : std::string(fallback);
}

void KeyValueStore::Set(std::string_view key, std::string_view value) {
    if (!IsValidUtf8(key)) throw std::invalid_argument("Key-value store: a key is not valid UTF-8");
    if (!IsValidUtf8(value)) {
        throw std::invalid_argument("Key-value store: the text for key '" + std::string(key) +
                                    "' is not valid UTF-8");
    }
    auto found = entries_.find(key);
    if (found == entries_.end()) {
        entries_.emplace(std::string(key), std::string(value));
    } else if (found->second == value) {
        // An equal value leaves dirty_ as it was, so it asks for no flush.
        return;
    } else {
        found->second.assign(value);
    }
    dirty_ = true;
}

bool KeyValueStore::Has(std::string_view key) const { return entries_.find(key) != entries_.end(); }

bool KeyValueStore::Delete(std::string_view key) {
    auto found = entries_.find(key);
    if (found == entries_.end()) return false;
    entries_.erase(found);
    dirty_ = true;
    return true;
}

std::vector<std::string> KeyValueStore::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(entries_.size());
    for (const auto& entry : entries_) keys.push_back(entry.first);
    return keys;
}

std::string KeyValueStore::Encode(const std::map<std::string, std::string, std::less<>>& entries) {
    // A default json value is null, which Load would refuse; starting from an object lets an empty
    // map be read back.
    nlohmann::json document = nlohmann::json::object();
    for (const auto& [key, value] : entries) document[key] = value;
    return DumpJson(document, 1, '\t') + "\n";
}

void KeyValueStore::Flush() {
    files_.WriteText(fileName_, Encode(entries_));
    // Reached only if WriteText did not throw, so a failed write leaves the changes marked as
    // pending.
    dirty_ = false;
}

}  // namespace rh
