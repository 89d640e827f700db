#pragma once

#include <cstdint>

#include "platform/math/Color.h"
#include "platform/scene/Component.h"
#include "progression/ProfileListener.h"

namespace rh {

class Image;
class Label;

/// One village set in the progress window: its theme's thumbnail background, the picture of
/// one of its buildings, its name, and "{[vp]} high score" once open or "n/6" while locked, in
/// the locked or unlocked colours. A tap opens the village info window. Refreshed when shown
/// and on each profile change while shown.
class VillageThumbnail : public Component {
public:
    Color BuildingLockedColor{0.2f, 0.2f, 0.2f, 0.6f};
    Color BuildingUnlockedColor = Color::White();
    Color BackgroundLockedColor{0.6f, 0.6f, 0.6f, 1.0f};
    Color BackgroundUnlockedColor = Color::White();
    rh::Image* Background = nullptr;
    /// The shown building's picture (buildings are pictures here).
    rh::Image* BuildingAnimation = nullptr;
    rh::Label* Counter = nullptr;
    /// Optional: the set's name.
    rh::Label* SetName = nullptr;
    /// Which building of the set is shown (its number, row by row).
    std::int32_t ThumbnailBuildingID = 0;

    void Setup(std::int32_t villageSetId);
    void Refresh();
    void Click();
    std::int32_t VillageSetId() const { return villageSetId_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::int32_t villageSetId_ = -1;
    ProfileListener listener_;
};

}  // namespace rh
