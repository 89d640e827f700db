/*
 * Holds the token catalogue and draws random tokens from it. The overloads taking an Engine fetch
 * its random source and the catalogue, then pass them to the overloads that work on plain lists
 * and touch no scene state. Lookups by name scan the same catalogue. Everything returned is a list
 * of pointers to the shared tokens, never copies of them.
 */
#include "tokens/TokensManager.h"

#include <algorithm>

#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneService.h"

namespace rh {

namespace {
// Without a manager the set is empty, so draws come back short and lookups fail with their usual
// warnings instead of crashing.
TokenList AllTokens(Engine& engine) {
    const TokensManager* manager = TokensManager::Instance(engine);
    return manager ? manager->Tokens : TokenList{};
}

// Compares pointers, not names, and keeps the order of the source list.
TokenList Without(const TokenList& from, const TokenList& removed) {
    TokenList out;
    for (const Token* t : from)
        if (std::find(removed.begin(), removed.end(), t) == removed.end()) out.push_back(t);
    return out;
}
}  // namespace

TokensManager* TokensManager::Instance(Engine& engine) { return SceneService<TokensManager>(engine); }
// Instance() finds this component from here until OnDestroy() withdraws it.
void TokensManager::Awake() { GetEngine().Services().Provide<TokensManager>(this, Object().Ref()); }
void TokensManager::OnDestroy() { GetEngine().Services().Withdraw<TokensManager>(this); }

TokenList TokensManager::RollTokens(Engine& engine, int tokensNumber, bool egibleTokensOnly) {
    return RollTokens(engine.Rng(), AllTokens(engine), tokensNumber, egibleTokensOnly, nullptr);
}

TokenList TokensManager::RollTokens(Random& random, const TokenList& tokensToRoll, int tokensNumber,
                                    bool egibleTokensOnly, const TokenList* currentResult) {
    TokenList candidates = tokensToRoll;
    TokenList result = currentResult ? *currentResult : TokenList{};
    for (int n = 0; n < tokensNumber; ++n) {
        if (egibleTokensOnly) {
            // Eligibility depends on the result, so the filter runs again before each draw; a
            // candidate dropped once stays out for the rest of the roll. Walking backwards keeps
            // the indices still to be visited valid after an erase.
            for (std::size_t i = candidates.size(); i-- > 0;)
                if (!candidates[i] || !candidates[i]->IsEgibleForRolling(result))
                    candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(i));
        }
        if (candidates.empty()) {
            // With 3 tokens asked for and 1 drawn, n is 1 here and the warning reports 2.
            Log::Warning("token draw: " + std::to_string(tokensNumber - n) +
                         " token(s) could not be drawn, no candidate is left");
            break;
        }
        // The pick is used as an index, so this relies on Range leaving out its upper bound.
        const auto pick = static_cast<std::size_t>(random.Range(0, static_cast<int>(candidates.size())));
        result.push_back(candidates[pick]);
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(pick));
    }
    return result;
}

TokenList TokensManager::RollDifferentTokens(Engine& engine, const TokenList& currentTokens, int tokensNumber,
                                             bool egibleTokensOnly) {
    return RollDifferentTokens(engine.Rng(), AllTokens(engine), currentTokens, tokensNumber, egibleTokensOnly);
}

TokenList TokensManager::RollDifferentTokens(Random& random, const TokenList& allTokens, const TokenList& currentTokens,
                                             int tokensNumber, bool egibleTokensOnly) {
    if (tokensNumber <= 0) return {};
    // With a set of A, B, C, D and a table of A, B, the first token comes from C, D. If it is C,
    // the rest are drawn from A, B, D.
    const TokenList first = RollTokens(random, Without(allTokens, currentTokens), 1, false, nullptr);
    // When the table already holds the whole set nothing new can be drawn, and the result is empty
    // rather than a repeat of old tokens.
    if (first.empty()) return {};
    // Passing the first token as the starting result puts it at the front and makes the
    // eligibility filter take it into account.
    return RollTokens(random, Without(allTokens, first), tokensNumber - 1, egibleTokensOnly, &first);
}

const Token* TokensManager::TokenFind(Engine& engine, std::string_view name) {
    for (const Token* t : AllTokens(engine))
        if (t && t->Name() == name) return t;
    Log::Warning("no favor token named '" + std::string(name) + "' in the token catalogue");
    return nullptr;
}

TokenList TokensManager::TokensFind(Engine& engine, const std::vector<std::string>& names) {
    TokenList out;
    for (const std::string& name : names)
        if (const Token* t = TokenFind(engine, name)) out.push_back(t);
    return out;
}

std::vector<std::string> TokensManager::NamesOf(const TokenList& tokens) {
    std::vector<std::string> out;
    for (const Token* t : tokens)
        if (t) out.push_back(t->Name());
    return out;
}

}  // namespace rh
