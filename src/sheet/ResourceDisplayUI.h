#pragma once

#include "sheet/ResourceDisplay.h"

namespace rh {

class Image;

/// A resource display on the UI canvas: an image and a UI label instead of the world sprite
/// and text.
class ResourceDisplayUI : public ResourceDisplay {
public:
    rh::Image* Image = nullptr;
    rh::Label* CounterUI = nullptr;

    void AppearanceRefresh() override;
};

}  // namespace rh
