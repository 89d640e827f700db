#pragma once

#include <cstdint>

#include "platform/scene/Component.h"

namespace rh {

class Label;

/// The building's level badge in its popup: shown only from level 1 up, with the level as its
/// text. The component sits on the badge object it shows and hides.
class BuildingLevelCounterUI : public Component {
public:
    rh::Label* Label = nullptr;

    void Refresh(std::int32_t buildingLevel);
};

}  // namespace rh
