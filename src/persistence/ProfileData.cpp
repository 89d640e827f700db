#include "persistence/ProfileData.h"

#include <algorithm>

namespace rh {

std::vector<VillageSetProgress> ProfileData::GenerateDefaultProgressInfo(const std::vector<std::int32_t>& villageSetIds) {
    std::vector<VillageSetProgress> list(villageSetIds.size());
    for (std::size_t i = 0; i < villageSetIds.size(); ++i) list[i].ResetToDefault(villageSetIds[i]);
    return list;
}

void ProfileData::UpdateProgressInfo(const std::vector<std::int32_t>& villageSetIds) {
    std::vector<VillageSetProgress> merged = GenerateDefaultProgressInfo(villageSetIds);
    const std::size_t librarySets = merged.size();
    for (const VillageSetProgress& stored : progressInfo) {
        const auto end = merged.begin() + static_cast<std::ptrdiff_t>(librarySets);
        const auto entry = std::find_if(merged.begin(), end,
                                        [&](const VillageSetProgress& e) { return e.VillageSetId == stored.VillageSetId; });
        if (entry != end) {
            entry->SetInfo(stored);
            continue;
        }
        // A set this build does not know (the profile came from a newer one, or the cloud):
        // its stars were paid and its scores earned, so it is kept, after the library's sets,
        // once per id.
        const bool known = std::any_of(merged.begin() + static_cast<std::ptrdiff_t>(librarySets), merged.end(),
                                       [&](const VillageSetProgress& e) { return e.VillageSetId == stored.VillageSetId; });
        if (known) continue;
        merged.push_back(stored);
        merged.back().Normalize();
    }
    progressInfo = std::move(merged);
}

}  // namespace rh
