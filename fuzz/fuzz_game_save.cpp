// Arbitrary bytes through the game save's reader, as GameLoad reads a file: the record tree
// with its polymorphic dice and dictionaries. Anything may be refused with an exception;
// nothing may crash, hang or leak. A tree that reads must write and read back to the same text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>

#include "game/GameRecordTypes.h"
#include "game/GameSaveFile.h"
#include "persistence/GameSaveManager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // Every record kind of the game, as the game save reads with, so real saves get through.
    const rh::RecordTypes& types = rh::GameRecordTypes();
    std::string written;
    try {
        const rh::GameplaySaveData record = rh::GameSaveFile::Deserialize(bytes, types);
        written = rh::GameSaveFile::Serialize(record, types);
    } catch (const std::exception&) {
        return 0;  // refused input: what GameLoad logs as "Unable to load game: "
    }
    // What was read is a valid tree: it must survive its own round trip unchanged.
    const rh::GameplaySaveData again = rh::GameSaveFile::Deserialize(written, types);
    if (rh::GameSaveFile::Serialize(again, types) != written) std::abort();
    return 0;
}
