#pragma once

#include <cstdint>
#include <vector>

#include "platform/scene/Component.h"

namespace rh {

class Template;

/// One page of the progress window: a thumbnail per village set, in order, then the
/// placeholders of sets still to come, all as children of its own object.
class ProgressPage : public Component {
public:
    const Template* VillageThumbnailTemplate = nullptr;
    const Template* VillageThumbnailPlaceholderTemplate = nullptr;

    void Setup(const std::vector<std::int32_t>& villageSetIds, std::int32_t placeholdersNumber);
};

}  // namespace rh
