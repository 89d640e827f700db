#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace rh {

class SceneObject;
class Template;

/// The menu's view of one leaderboard as the game services hold it: the best entries, best
/// first, each with its place, score and date (a row template with labels "Place", "Score" and
/// "Date"). Rebuilt each time it is shown; the empty note shows when there is nothing to list.
class LeaderboardPanel : public Component {
public:
    std::string Leaderboard = "EmpireScore";
    /// At most this many rows.
    std::int32_t RowsShown = 10;
    SceneObject* ListParent = nullptr;
    const Template* RowTemplate = nullptr;
    /// Shown when the board is empty or the services are not initialised.
    SceneObject* EmptyNote = nullptr;

    void Refresh();

protected:
    void OnEnable() override;

private:
    void FitList();

    std::vector<SceneObject*> rows_;
};

}  // namespace rh
