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
/// "State".
class AchievementsPanel : public Component {
public:
    /// The achievements' names, in the order shown.
    std::vector<std::string> Achievements;
    /// The terms of each one's title and description, by position; a missing one is
    /// "achievement_<name>" (and "_desc").
    std::vector<std::string> TitleTerms;
    std::vector<std::string> DescriptionTerms;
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
    void FitList();

    std::vector<SceneObject*> rows_;
};

}  // namespace rh
