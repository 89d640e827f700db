#pragma once

#include <cstdint>
#include <string>

#include "platform/math/Color.h"
#include "platform/scene/Component.h"
#include "progression/ProfileListener.h"

namespace rh {

class Image;
class Label;
class Template;

/// One building of a set in the village info window: the theme's thumbnail background and the
/// building's picture, coloured by its own unlock flag. A tap opens the building preview.
class BuildingThumbnail : public Component {
public:
    Color BuildingLockedColor{0.2f, 0.2f, 0.2f, 0.6f};
    Color BuildingUnlockedColor = Color::White();
    Color BackgroundLockedColor{0.6f, 0.6f, 0.6f, 1.0f};
    Color BackgroundUnlockedColor = Color::White();
    rh::Image* Background = nullptr;
    rh::Image* BuildingAnimation = nullptr;
    /// Optional: the building's name.
    rh::Label* BuildingName = nullptr;

    /// What a thumbnail reads of a building template without building it: the name term and
    /// the sprite of the picture its BuildingController names.
    struct BuildingLook {
        std::string nameTerm;
        std::string sprite;
    };
    static BuildingLook LookOf(const Template& buildingTemplate);

    void Setup(std::int32_t villageSetId, std::int32_t buildingNumber, const Template* buildingTemplate);
    void Refresh();
    void Click();
    std::int32_t BuildingNumber() const { return buildingNumber_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::int32_t villageSetId_ = -1;
    std::int32_t buildingNumber_ = 0;
    const Template* buildingTemplate_ = nullptr;
    ProfileListener listener_;
};

}  // namespace rh
