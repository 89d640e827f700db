#include "tokens/TokensManager.h"

#include <algorithm>

#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "platform/scene/Engine.h"
#include "shell/SceneSingleton.h"

namespace rh {

namespace {
SceneSingleton<TokensManager>& Singleton() {
    static SceneSingleton<TokensManager> s;
    return s;
}

const TokenList& AllTokens() {
    static const TokenList none;
    const TokensManager* manager = TokensManager::Instance();
    return manager ? manager->Tokens : none;
}

TokenList Without(const TokenList& from, const TokenList& removed) {
    TokenList out;
    for (const Token* t : from)
        if (std::find(removed.begin(), removed.end(), t) == removed.end()) out.push_back(t);
    return out;
}
}  // namespace

TokensManager* TokensManager::Instance() { return Singleton().Get(); }
void TokensManager::Awake() { Singleton().Set(this); }
void TokensManager::OnDestroy() { Singleton().Clear(this); }

TokenList TokensManager::RollTokens(int tokensNumber, bool egibleTokensOnly) {
    return RollTokens(AllTokens(), tokensNumber, egibleTokensOnly, nullptr);
}

TokenList TokensManager::RollTokens(const TokenList& tokensToRoll, int tokensNumber, bool egibleTokensOnly,
                                    const TokenList* currentResult) {
    if (!Engine::HasCurrent()) return currentResult ? *currentResult : TokenList{};
    return RollTokens(Engine::Current().Rng(), tokensToRoll, tokensNumber, egibleTokensOnly, currentResult);
}

TokenList TokensManager::RollTokens(Random& random, const TokenList& tokensToRoll, int tokensNumber,
                                    bool egibleTokensOnly, const TokenList* currentResult) {
    TokenList candidates = tokensToRoll;
    TokenList result = currentResult ? *currentResult : TokenList{};
    for (int n = 0; n < tokensNumber; ++n) {
        if (egibleTokensOnly) {
            for (std::size_t i = candidates.size(); i-- > 0;)
                if (!candidates[i] || !candidates[i]->IsEgibleForRolling(result))
                    candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(i));
        }
        if (candidates.empty()) {
            Log::Warning("token draw: " + std::to_string(tokensNumber - n) +
                         " token(s) could not be drawn, no candidate is left");
            break;
        }
        const auto pick = static_cast<std::size_t>(random.Range(0, static_cast<int>(candidates.size())));
        result.push_back(candidates[pick]);
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(pick));
    }
    return result;
}

TokenList TokensManager::RollDifferentTokens(const TokenList& currentTokens, int tokensNumber, bool egibleTokensOnly) {
    if (!Engine::HasCurrent()) return {};
    return RollDifferentTokens(Engine::Current().Rng(), AllTokens(), currentTokens, tokensNumber, egibleTokensOnly);
}

TokenList TokensManager::RollDifferentTokens(Random& random, const TokenList& allTokens, const TokenList& currentTokens,
                                             int tokensNumber, bool egibleTokensOnly) {
    if (tokensNumber <= 0) return {};
    const TokenList first = RollTokens(random, Without(allTokens, currentTokens), 1, false, nullptr);
    if (first.empty()) return {};
    return RollTokens(random, Without(allTokens, first), tokensNumber - 1, egibleTokensOnly, &first);
}

const Token* TokensManager::TokenFind(std::string_view name) {
    for (const Token* t : AllTokens())
        if (t && t->Name() == name) return t;
    Log::Warning("no favor token named '" + std::string(name) + "' in the token catalogue");
    return nullptr;
}

TokenList TokensManager::TokensFind(const std::vector<std::string>& names) {
    TokenList out;
    for (const std::string& name : names)
        if (const Token* t = TokenFind(name)) out.push_back(t);
    return out;
}

std::vector<std::string> TokensManager::NamesOf(const TokenList& tokens) {
    std::vector<std::string> out;
    for (const Token* t : tokens)
        if (t) out.push_back(t->Name());
    return out;
}

}  // namespace rh
