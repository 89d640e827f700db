#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/Color.h"
#include "platform/scene/Component.h"
#include "progression/ProfileListener.h"

namespace rh {

class Button;
class ButtonUnlock;
class Label;
class SceneObject;
class Template;
class BuildingThumbnail;

/// One village set in detail: its name, its six buildings, and either its high score, rank and
/// games with Play (open) or its price with Unlock and, when the stars are short, the locked
/// tip. Unlock spends the stars, opens every building, saves the profile (locally and to the
/// cloud) and lets the achievements hear of it.
class VillageInfoWindow : public Component {
public:
    /// The panel shown by Close (the progress window's; a menu panel is shown through its
    /// manager). The progress window sets it to its menu panel when content leaves it unset.
    SceneObject* ExitToPanel = nullptr;
    Color TextsActiveColor{0.23f, 0.18f, 0.16f, 1.0f};
    Color TextsInactiveColor{0.45f, 0.42f, 0.40f, 1.0f};
    /// What Show shows and Close hides; this object when unset.
    SceneObject* Panel = nullptr;
    rh::Button* PlayButton = nullptr;
    rh::ButtonUnlock* ButtonUnlock = nullptr;
    rh::Label* SetName = nullptr;
    rh::Label* Rank = nullptr;
    rh::Label* HighscoreCounter = nullptr;
    rh::Label* GamesPlayedCounter = nullptr;
    SceneObject* UnlockedSection = nullptr;
    SceneObject* LockedSection = nullptr;
    SceneObject* LockedTipNoStars = nullptr;
    SceneObject* BuildingsParent = nullptr;
    const Template* BuildingThumbnailTemplate = nullptr;

    void Show(std::int32_t villageSetId);
    /// The building thumbnails of the shown set, row by row.
    void Setup();
    void Refresh();
    /// Destroys the building thumbnails and a building preview left open.
    void Flush();
    void Close();
    void PlaySet();
    /// False, changing nothing, with no set shown or too few stars.
    bool Unlock();

    std::int32_t ShownSetId() const { return villageSetId_; }
    /// The price of the next unlock for the active profile.
    std::int32_t Price() const;
    const std::vector<BuildingThumbnail*>& Thumbnails() const { return thumbnails_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::int32_t villageSetId_ = -1;
    std::vector<BuildingThumbnail*> thumbnails_;
    ProfileListener listener_;
};

}  // namespace rh
