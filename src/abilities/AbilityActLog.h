#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace rh {

class Engine;

/// How often each kind of ability acted in this game's engine (its reaction to its event
/// returned true, or the player accepted its question or popup), by the ability's component
/// type name. A plain per-game object in the engine's services; the bot and its report read it.
class AbilityActLog {
public:
    void Acted(std::string_view abilityType);
    /// Counts since the engine started, by type name (sorted).
    const std::map<std::string, std::int64_t, std::less<>>& Counts() const { return counts_; }
    std::int64_t Total() const { return total_; }

    /// The log of that engine (made on first use).
    static AbilityActLog& Of(Engine& engine);

private:
    std::map<std::string, std::int64_t, std::less<>> counts_;
    std::int64_t total_ = 0;
};

}  // namespace rh
