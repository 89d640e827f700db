#include "persistence/ProfileData.h"

namespace rh {

std::vector<VillageSetProgress> ProfileData::GenerateDefaultProgressInfo(const std::vector<std::int32_t>& villageSetIds) {
    std::vector<VillageSetProgress> list(villageSetIds.size());
    for (std::size_t i = 0; i < villageSetIds.size(); ++i) list[i].ResetToDefault(villageSetIds[i]);
    return list;
}

void ProfileData::UpdateProgressInfo(const std::vector<std::int32_t>& villageSetIds) {
    std::vector<VillageSetProgress> merged = GenerateDefaultProgressInfo(villageSetIds);
    for (const VillageSetProgress& stored : progressInfo) {
        for (VillageSetProgress& entry : merged) {
            if (entry.VillageSetId != stored.VillageSetId) continue;
            entry.SetInfo(stored);
            break;
        }
    }
    progressInfo = std::move(merged);
}

}  // namespace rh
