#pragma once

#include <cstdint>

namespace rh {

/// The running game's tutorial state, stored as GameplaySaveData.GameTutirialData. The tutorial
/// work builds the controller that generates and restores it.
struct GameTutorialSaveData {
    static constexpr const char* kTypeName = "GameTutorialSaveData";

    bool isTutorialEnabled = false;
    /// The current step id; -1 before the first step.
    std::int32_t currentStep = -1;

    template <class V>
    void Fields(V& v) {
        v("isTutorialEnabled", isTutorialEnabled);
        v("currentStep", currentStep);
    }
};

}  // namespace rh
