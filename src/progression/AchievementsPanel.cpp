/*
 * Rebuilds the whole list on each Refresh: old rows are destroyed, then one row per configured
 * name is made from the template and filled from the matching service record. Both ways out of
 * Refresh end in FitList, which sizes the list to the rows actually made.
 */
#include "progression/AchievementsPanel.h"

#include <cmath>

#include "platform/content/TemplateLibrary.h"
#include "platform/gameservices/GameServices.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "shell/AppText.h"

namespace rh {

namespace {
// Gives null when the child or its Label is absent, so a template may leave out a label and the
// rest of the row is still filled.
Label* LabelIn(SceneObject& row, const char* name) {
    SceneObject* child = row.FindByPath(name);
    return child ? child->GetComponent<Label>() : nullptr;
}
}  // namespace

void AchievementsPanel::Refresh() {
    // Rows that something else has already destroyed are skipped, so none is destroyed twice.
    for (SceneObject* row : rows_)
        if (!row->IsDestroyed()) GetEngine().Destroy(*row);
    rows_.clear();
    const GameServices* services = Service<GameServices>();
    const bool ready = services && services->IsInitialised();
    if (UnavailableNote) UnavailableNote->SetActive(!ready);
    if (!ready || !RowTemplate) {
        FitList();
        return;
    }
    const std::vector<GameServices::AchievementRecord> records = services->Achievements();
    SceneObject* parent = ListParent ? ListParent : &Object();
    Engine& engine = GetEngine();
    for (std::size_t i = 0; i < Achievements.size(); ++i) {
        const std::string& name = Achievements[i];
        // With two TitleTerms, a name "x" at index 2 falls back to "achievement_x". The
        // description list is checked separately and may have another length.
        const std::string titleTerm = i < TitleTerms.size() ? TitleTerms[i] : "achievement_" + name;
        const std::string descriptionTerm = i < DescriptionTerms.size() ? DescriptionTerms[i] : "achievement_" + name + "_desc";
        SceneObject* row = Instantiate(*RowTemplate, parent);
        if (!row) continue;
        // Only rows that were created are stored, because FitList takes its height from this
        // count.
        rows_.push_back(row);
        // Stays null for a name the services do not list; such a row shows as locked, without a
        // percentage. If a name occurs twice in the records, the last one counts.
        const GameServices::AchievementRecord* record = nullptr;
        for (const auto& r : records)
            if (r.name == name) record = &r;
        const bool earned = record && record->unlocked;
        if (Label* title = LabelIn(*row, "Title")) {
            title->SetText(AppText::Translate(engine, titleTerm));
            title->color = earned ? EarnedColor : LockedColor;
        }
        if (Label* detail = LabelIn(*row, "Detail"))
            detail->SetText(AppText::Parse(engine, AppText::Translate(engine, descriptionTerm)));
        if (Label* state = LabelIn(*row, "State")) {
            // Being earned implies a record, so its date can be read here. Taking a substring from
            // position 0 is valid for an empty or short date too.
            if (earned) {
                // The day it was earned, under the word; the stored date keeps the time.
                state->SetText(AppText::Translate(engine, "achievement_earned") + "\n" + record->date.substr(0, 10));
            } else {
                // How far it got, once it got anywhere (whole percent, never rounded up to done).
                const int percent = record ? static_cast<int>(std::floor(record->progress)) : 0;
                std::string text = AppText::Translate(engine, "achievement_locked");
                // The test uses the unrounded progress: 0.4 shows "0%", 99.9 shows "99%", and
                // exactly 0 shows the word alone.
                if (record && record->progress > 0.0) text += " " + std::to_string(percent) + "%";
                state->SetText(text);
            }
            state->color = earned ? EarnedColor : LockedColor;
        }
    }
    FitList();
}

void AchievementsPanel::FitList() {
    // The grid centres its rows in the list's rectangle: the rectangle takes the rows' height
    // so that a short list starts at its top.
    SceneObject* list = ListParent ? ListParent : &Object();
    const auto* grid = list->GetComponent<GridLayout>();
    auto* rect = list->GetComponent<RectTransform>();
    // Without a separate ListParent the list is the panel's own object, whose size is left alone.
    if (!grid || !rect || list == &Object()) return;
    const auto rows = static_cast<float>(rows_.size());
    // There is one gap fewer than rows: three rows of height 100 with spacing 10 give 3 * 100 + 2
    // * 10 = 320. Zero rows are handled apart, as the formula would give minus one spacing.
    rect->sizeDelta.y = rows > 0 ? rows * grid->cellSize.y + (rows - 1) * grid->spacing.y : 0.0f;
}

}  // namespace rh
