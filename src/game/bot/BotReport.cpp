/*
 * Gathers totals over a series of bot games and writes them as JSON. GameStarted hooks the stage
 * event of the game's empire, CountTokens runs on each expansion start, and GameEnded adds the
 * score and buildings and unhooks. The raw empire pointer is used only after its ObjectRef shows
 * that the object still exists.
 */
#include "game/bot/BotReport.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "abilities/AbilityActLog.h"
#include "game/EmpireController.h"
#include "game/bot/RandomBot.h"
#include "platform/scene/SceneObject.h"
#include "tokens/Token.h"
#include "tokens/TokenController.h"
#include "village/BuildingController.h"
#include "village/VillageController.h"
#include "platform/json/JsonText.h"

namespace rh {

namespace {
/// A copy's template name: the object's name without the "(Clone)" of Instantiate.
std::string TemplateName(const SceneObject& object) {
    // "Barn(Clone)" has 11 characters and loses the last 7, giving "Barn". A name that is just the
    // suffix is kept, so the result is not cut to nothing.
    static const std::string kClone = "(Clone)";
    std::string name = object.Name();
    if (name.size() > kClone.size() && name.compare(name.size() - kClone.size(), kClone.size(), kClone) == 0)
        name.resize(name.size() - kClone.size());
    return name;
}
}  // namespace

void BotReport::GameStarted(Engine&, EmpireController& empire) {
    // The previous empire may still be alive if its game was never ended here; without this its
    // handler would go on counting.
    if (empire_ && empireRef_.Get()) empire_->OnStageStarted.Disconnect(connection_);
    counted_.clear();
    empire_ = &empire;
    empireRef_ = empire.Object().Ref();
    // The handler captures this, so the report must stay at its address while connected.
    connection_ = empire.OnStageStarted.Connect([this](EmpireStage stage) {
        if (stage == EmpireStage::EmpireExpanding && empire_ && empireRef_.Get()) CountTokens(*empire_);
    });
}

void BotReport::CountTokens(EmpireController& empire) {
    // The token is tested before the insert, so a controller without one is not marked as counted
    // and can still count in a later round.
    for (const TokenController* t : empire.TokenControllers())
        if (t->Token() && counted_.insert(t).second) ++tokens_[t->Token()->Name()];
}

void BotReport::GameEnded(Engine&, const BotGameResult& result) {
    // Only the score depends on a finished game. Buildings of a stopped game are still added
    // below, so "built" can cover more games than "games" tells.
    if (result.finished && !result.stopped) scores_.push_back(result.score);
    if (!empire_ || !empireRef_.Get()) return;
    if (const VillageController* village = empire_->Village())
        for (const BuildingController* b : village->Buildings())
            if (b->IsBuilt() && !b->IsBuildingInitiallyBuilt()) ++built_[TemplateName(b->Object())];
    empire_->OnStageStarted.Disconnect(connection_);
    empire_ = nullptr;
    empireRef_ = {};
}

std::string BotReport::Json(Engine& engine) const {
    nlohmann::ordered_json report;
    report["games"] = static_cast<std::int64_t>(scores_.size());
    report["scores"] = scores_;
    nlohmann::ordered_json acted = nlohmann::ordered_json::object();
    for (const auto& [type, count] : AbilityActLog::Of(engine).Counts()) acted[type] = count;
    report["acted"] = acted;
    report["built"] = nlohmann::ordered_json(built_);
    report["tokens"] = nlohmann::ordered_json(tokens_);
    if (built_.empty()) report["built"] = nlohmann::ordered_json::object();
    if (tokens_.empty()) report["tokens"] = nlohmann::ordered_json::object();
    return DumpJson(report, 2) + "\n";
}

bool BotReport::Write(Engine& engine, const std::string& path, std::string* error) const {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (out) out << Json(engine);
    // Flushing before the last test brings out errors of buffered writes, such as a full disk,
    // while they can still be reported.
    if (out) out.flush();
    if (!out) {
        if (error) *error = "cannot write the report to " + path;
        return false;
    }
    return true;
}

}  // namespace rh
