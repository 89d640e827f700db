#pragma once

#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/scene/Component.h"

namespace rh {

class Label;
class SceneObject;
class Template;

/// The menu's list of achievements as the game services hold them: one row per configured
/// name with its title, its description and either the date it was earned or how far it got.
/// Rebuilt each time it is shown. A row template holds labels named "Title", "Detail" and
/// "State"; texts are the terms "achievement_<name>" and "achievement_<name>_desc".
class AchievementsPanel : public Component {
public:
    std::vector<std::string> Achievements;
    SceneObject* ListParent = nullptr;
    const Template* RowTemplate = nullptr;
    /// Shown instead of the rows while the services are not initialised.
    SceneObject* UnavailableNote = nullptr;
    Color EarnedColor{0.23f, 0.18f, 0.16f, 1.0f};
    Color LockedColor{0.45f, 0.42f, 0.40f, 1.0f};

    void Refresh();

protected:
    void OnEnable() override { Refresh(); }

private:
    std::vector<SceneObject*> rows_;
};

}  // namespace rh
