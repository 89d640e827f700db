/*
 * Rebuilds the list from scratch on each Refresh: old rows go, the services' entries are read
 * anew, and one row is made per entry up to the limit. rows_ records the rows this panel made, so
 * clearing leaves other children of the list alone, and FitList takes its row count from it.
 */
#include "progression/LeaderboardPanel.h"

#include "platform/content/TemplateLibrary.h"
#include "platform/gameservices/GameServices.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "progression/IconText.h"
#include "shell/AppText.h"
#include "shell/MenuHints.h"

namespace rh {

void LeaderboardPanel::OnEnable() {
    Refresh();
    MenuHints::Show(GetEngine(), MenuHint::Leaderboard);
}

void LeaderboardPanel::Refresh() {
    // A row may have been destroyed elsewhere since the last refresh, so those already marked are
    // skipped.
    for (SceneObject* row : rows_)
        if (!row->IsDestroyed()) GetEngine().Destroy(*row);
    rows_.clear();
    const GameServices* services = Service<GameServices>();
    const bool ready = services && services->IsInitialised();
    const std::vector<GameServices::LeaderboardEntry> entries =
        ready ? services->Leaderboard(Leaderboard) : std::vector<GameServices::LeaderboardEntry>{};
    if (EmptyNote) EmptyNote->SetActive(entries.empty());
    // Without a template no rows are made, but the list is still fitted so that it drops the
    // height of the rows just removed.
    if (!RowTemplate) {
        FitList();
        return;
    }
    SceneObject* parent = ListParent ? ListParent : &Object();
    Engine& engine = GetEngine();
    // The place comes from the entry's index, so a row that can't be made leaves a gap in the
    // numbers. A RowsShown of 0 or less lists nothing.
    for (std::size_t i = 0; i < entries.size() && static_cast<std::int32_t>(i) < RowsShown; ++i) {
        SceneObject* row = Instantiate(*RowTemplate, parent);
        if (!row) continue;
        rows_.push_back(row);
        auto set = [&](const char* name, const std::string& text) {
            if (SceneObject* child = row->FindByPath(name))
                if (Label* label = child->GetComponent<Label>()) label->SetText(text);
        };
        set("Place", std::to_string(i + 1) + ".");
        set("Score", IconText(engine, "vp", entries[i].score));
        set("Date", entries[i].date);
    }
    FitList();
}

void LeaderboardPanel::FitList() {
    // The grid centres its rows in the list's rectangle: the rectangle takes the rows' height
    // so that a short list starts at its top.
    SceneObject* list = ListParent ? ListParent : &Object();
    const auto* grid = list->GetComponent<GridLayout>();
    auto* rect = list->GetComponent<RectTransform>();
    // The panel's own rectangle is never resized, only that of a separate list.
    if (!grid || !rect || list == &Object()) return;
    const auto rows = static_cast<float>(rows_.size());
    // Spacing counts only between rows: 3 rows of height 40 with spacing 10 give 3 * 40 + 2 * 10 =
    // 140. Zero rows are handled apart, as the formula would give minus one spacing.
    rect->sizeDelta.y = rows > 0 ? rows * grid->cellSize.y + (rows - 1) * grid->spacing.y : 0.0f;
}

}  // namespace rh
