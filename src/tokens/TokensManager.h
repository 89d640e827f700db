#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"
#include "tokens/Token.h"

namespace rh {

class Engine;
class Random;

/// The token catalogue of the game scene (the full token set) and the token draws. The draws
/// take the catalogue and the randomness of the engine they are given.
class TokensManager : public Component {
public:
    /// The full token set, in catalogue order.
    TokenList Tokens;

    /// The one catalogue of the engine's scene (kept in its services), or nullptr.
    static TokensManager* Instance(Engine& engine);

    /// tokensNumber tokens from the engine's whole set, starting empty.
    static TokenList RollTokens(Engine& engine, int tokensNumber, bool egibleTokensOnly);
    /// Starts from a copy of currentResult (nullptr: empty) and appends tokensNumber tokens
    /// drawn without putting back from a copy of tokensToRoll. With egibleTokensOnly every draw
    /// first drops the candidates not eligible against the result so far. A draw that runs out
    /// of candidates stops there (with a warning): the result is then shorter.
    static TokenList RollTokens(Random& random, const TokenList& tokensToRoll, int tokensNumber,
                                bool egibleTokensOnly, const TokenList* currentResult);
    /// A re-draw: the first token from the set without currentTokens (no eligibility filter),
    /// then tokensNumber - 1 more from the set without that first one (the current table may
    /// come back), filtered as asked. So at least one token is new to the table.
    static TokenList RollDifferentTokens(Engine& engine, const TokenList& currentTokens, int tokensNumber,
                                         bool egibleTokensOnly);
    static TokenList RollDifferentTokens(Random& random, const TokenList& allTokens, const TokenList& currentTokens,
                                         int tokensNumber, bool egibleTokensOnly);
    /// The first token of the set with that asset name; nullptr (with a warning) for a name
    /// the catalogue does not hold.
    static const Token* TokenFind(Engine& engine, std::string_view name);
    /// The tokens of the names, in order; names the catalogue does not hold are left out.
    static TokenList TokensFind(Engine& engine, const std::vector<std::string>& names);
    static std::vector<std::string> NamesOf(const TokenList& tokens);

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace rh
