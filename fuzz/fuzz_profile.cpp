// Arbitrary bytes through the profile loader, as ProfileLocalLoad reads the profile file:
// unscrambled, read as UTF-8, parsed as a ProfileData record. Anything may be refused with an
// exception; nothing may crash, hang or leak. A record that reads must write and read back
// equal, and its unlock lists must hold exactly six flags.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <vector>

#include "persistence/PersistentStores.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::uint8_t> bytes(data, data + size);
    rh::ProfileData record;
    try {
        record = rh::PersistentStores::ProfileDecode(bytes);
    } catch (const std::exception&) {
        return 0;  // refused: what ProfileLocalLoad logs as "Unable to load profile: "
    }
    for (const auto& progress : record.progressInfo) {
        if (progress.BuildingUnlockStatus.size() != rh::VillageSetProgress::BuildingsNumber) std::abort();
    }
    const std::vector<std::uint8_t> written = rh::PersistentStores::ProfileEncode(record);
    if (!(rh::PersistentStores::ProfileDecode(written) == record)) std::abort();
    return 0;
}
