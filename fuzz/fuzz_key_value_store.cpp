// Arbitrary bytes as the key-value store's file, opened as the app opens it at start. A file
// that does not read must be kept aside (never lost) and the store start empty; one that reads
// must flush and reopen to the same entries. Nothing may crash, hang or leak.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/log/Log.h"
#include "platform/storage/KeyValueStore.h"

namespace {

const std::filesystem::path& Folder() {
    static const std::filesystem::path folder = [] {
        rh::Log::SetEchoToStderr(false);
        std::string pattern = (std::filesystem::temp_directory_path() / "rollhaven-fuzz-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) std::abort();
        return std::filesystem::path(pattern);
    }();
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path& folder = Folder();
    for (const auto& entry : std::filesystem::directory_iterator(folder)) std::filesystem::remove_all(entry.path());
    const std::filesystem::path file = folder / rh::KeyValueStore::kDefaultFileName;
    {
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    rh::KeyValueStore store(folder);
    if (!std::filesystem::exists(file)) {
        // Refused: kept aside byte for byte, and the store is empty.
        if (!store.Keys().empty()) std::abort();
        std::ifstream in(folder / (std::string(rh::KeyValueStore::kDefaultFileName) + ".broken"), std::ios::binary);
        const std::string kept((std::istreambuf_iterator<char>(in)), {});
        if (kept != std::string(reinterpret_cast<const char*>(data), size)) std::abort();
        return 0;
    }
    std::vector<std::pair<std::string, std::string>> entries;
    for (const std::string& key : store.Keys()) entries.emplace_back(key, store.Get(key));
    store.Set("fuzz", "x");  // a change, so the flush rewrites the file
    store.Delete("fuzz");
    store.Flush();
    rh::KeyValueStore reopened(folder);
    std::vector<std::pair<std::string, std::string>> again;
    for (const std::string& key : reopened.Keys()) again.emplace_back(key, reopened.Get(key));
    if (again != entries) std::abort();
    return 0;
}
