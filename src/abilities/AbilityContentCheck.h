#pragma once

#include <filesystem>

#include "platform/assets/ContentFault.h"

namespace rh {

class ContentLoader;

/// The content check of the building abilities (part of --check-content): every ability and
/// ability content in the templates has the parameters it cannot work without, an ability
/// sits next to a BuildingController, and a building holds at most one modal ability of each
/// stage (the others would never be offered). Wrongly typed parameters are the loader's faults.
class AbilityContentCheck {
public:
    static void Run(const std::filesystem::path& contentDir, ContentFaults& faults);
    static void AddTo(ContentLoader& loader);
};

}  // namespace rh
