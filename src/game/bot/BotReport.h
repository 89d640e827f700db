#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/scene/ObjectRef.h"

namespace rh {

class EmpireController;
class Engine;
class TokenController;
struct BotGameResult;

/// What a run of bot games did, for `--report FILE`: the games' scores, how often each kind of
/// ability acted (from the engine's ability act log), the buildings built (by template name,
/// counted at each game's end) and the favor tokens claimed (by token name, counted when each
/// round's expansion starts).
class BotReport {
public:
    /// The game's empire exists: its claimed tokens are followed from now on.
    void GameStarted(Engine& engine, EmpireController& empire);
    /// The game is over (finished or stopped): its score and its built buildings are counted.
    void GameEnded(Engine& engine, const BotGameResult& result);

    /// The report as one JSON object: games, scores, acted, built, tokens.
    std::string Json(Engine& engine) const;
    /// Writes Json to path; false (with the reason in error) when it cannot be written.
    bool Write(Engine& engine, const std::string& path, std::string* error) const;

private:
    void CountTokens(EmpireController& empire);

    std::vector<std::int32_t> scores_;
    std::map<std::string, std::int64_t> built_;
    std::map<std::string, std::int64_t> tokens_;
    /// Tokens already counted in this game (a stage started again after a resume).
    std::set<const TokenController*> counted_;
    EmpireController* empire_ = nullptr;
    ObjectRef empireRef_;
    int connection_ = 0;
};

}  // namespace rh
