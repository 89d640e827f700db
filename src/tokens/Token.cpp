/*
 * Tests a token against those already rolled by comparing pointers, so both lists must refer to
 * the same asset objects. With B on the exclusion list, rolled {A, B} gives false and {A} gives
 * true.
 */
#include "tokens/Token.h"

#include <algorithm>

namespace rh {

bool Token::IsEgibleForRolling(const std::vector<const Token*>& rolledTokens) const {
    if (DontRollWithTokens.empty() || rolledTokens.empty()) return true;
    return std::none_of(rolledTokens.begin(), rolledTokens.end(), [this](const Token* rolled) {
        return std::find(DontRollWithTokens.begin(), DontRollWithTokens.end(), rolled) != DontRollWithTokens.end();
    });
}

}  // namespace rh
