#include "progression/AchievementsPanel.h"

#include <cmath>

#include "platform/content/TemplateLibrary.h"
#include "platform/gameservices/GameServices.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Label.h"
#include "shell/AppText.h"

namespace rh {

namespace {
Label* LabelIn(SceneObject& row, const char* name) {
    SceneObject* child = row.FindByPath(name);
    return child ? child->GetComponent<Label>() : nullptr;
}
}  // namespace

void AchievementsPanel::Refresh() {
    for (SceneObject* row : rows_)
        if (!row->IsDestroyed()) GetEngine().Destroy(*row);
    rows_.clear();
    const GameServices* services = Service<GameServices>();
    const bool ready = services && services->IsInitialised();
    if (UnavailableNote) UnavailableNote->SetActive(!ready);
    if (!ready || !RowTemplate) return;
    const std::vector<GameServices::AchievementRecord> records = services->Achievements();
    SceneObject* parent = ListParent ? ListParent : &Object();
    Engine& engine = GetEngine();
    for (const std::string& name : Achievements) {
        SceneObject* row = Instantiate(*RowTemplate, parent);
        if (!row) continue;
        rows_.push_back(row);
        const GameServices::AchievementRecord* record = nullptr;
        for (const auto& r : records)
            if (r.name == name) record = &r;
        const bool earned = record && record->unlocked;
        if (Label* title = LabelIn(*row, "Title")) {
            title->SetText(AppText::Translate(engine, "achievement_" + name));
            title->color = earned ? EarnedColor : LockedColor;
        }
        if (Label* detail = LabelIn(*row, "Detail"))
            detail->SetText(AppText::Parse(engine, AppText::Translate(engine, "achievement_" + name + "_desc")));
        if (Label* state = LabelIn(*row, "State")) {
            if (earned) {
                state->SetText(AppText::Translate(engine, "achievement_earned") + " " + record->date);
            } else {
                const int percent = record ? static_cast<int>(std::floor(record->progress)) : 0;
                state->SetText(AppText::Translate(engine, "achievement_locked") + " " + std::to_string(percent) + "%");
            }
            state->color = earned ? EarnedColor : LockedColor;
        }
    }
}

}  // namespace rh
