#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/random/Random.h"
#include "tokens/Token.h"
#include "tokens/TokensManager.h"

namespace rh {
namespace {

/// A small token set of its own: names A, B, C, ...
struct TokenSet {
    explicit TokenSet(int n) {
        for (int i = 0; i < n; ++i) {
            owned.push_back(std::make_unique<Token>());
            owned.back()->name = std::string(1, static_cast<char>('A' + i));
            all.push_back(owned.back().get());
        }
    }
    Token& operator[](int i) { return *owned[static_cast<std::size_t>(i)]; }
    std::vector<std::unique_ptr<Token>> owned;
    TokenList all;
};

std::string Names(const TokenList& list) {
    std::string s;
    for (const Token* t : list) s += t->Name();
    return s;
}

TEST(Token, EligibilityIsOneSidedAndOnlyAgainstItsOwnList) {
    TokenSet set(3);
    set[0].DontRollWithTokens = {set.all[1]};  // A is not drawn after B
    struct Case {
        int token;
        TokenList rolled;
        bool eligible;
    } cases[] = {
        {0, {}, true},                         // nothing rolled yet
        {0, {set.all[1]}, false},              // A after B
        {0, {set.all[2], set.all[1]}, false},  // B anywhere in the result
        {0, {set.all[2]}, true},
        {1, {set.all[0]}, true},               // B after A: B lists nothing
        {2, {set.all[0], set.all[1]}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(set[c.token].IsEgibleForRolling(c.rolled), c.eligible)
            << set[c.token].Name() << " after " << Names(c.rolled);
}

TEST(TokensManager, EligibleDrawNeverPutsATokenAfterOneItExcludes) {
    TokenSet set(2);
    set[0].DontRollWithTokens = {set.all[1]};
    std::set<std::string> eligibleOrders, freeOrders;
    Random random;
    for (std::uint64_t seed = 0; seed < 200; ++seed) {
        random.Seed(seed);
        const TokenList eligible = TokensManager::RollTokens(random, set.all, 2, true, nullptr);
        eligibleOrders.insert(Names(eligible));
        freeOrders.insert(Names(TokensManager::RollTokens(random, set.all, 2, false, nullptr)));
    }
    // B first leaves A ineligible, so such a draw stops short at "B".
    EXPECT_EQ(eligibleOrders, (std::set<std::string>{"AB", "B"}));
    EXPECT_EQ(freeOrders, (std::set<std::string>{"AB", "BA"}));
}

TEST(TokensManager, DrawStartsFromTheCurrentResultAndStopsWhenCandidatesRunOut) {
    TokenSet set(3);
    Random random;
    random.Seed(5);
    const TokenList start = {set.all[2]};
    const TokenList more = TokensManager::RollTokens(random, {set.all[0], set.all[1]}, 5, false, &start);
    ASSERT_EQ(more.size(), 3u);  // C, then both others; nothing left for the other three
    EXPECT_EQ(more[0], set.all[2]);
    EXPECT_EQ(Names(more).find('C'), 0u);
    EXPECT_NE(Names(more).find('A'), std::string::npos);
    EXPECT_NE(Names(more).find('B'), std::string::npos);
    EXPECT_TRUE(TokensManager::RollTokens(random, {}, 2, true, nullptr).empty());
}

TEST(TokensManager, RedrawAlwaysStartsWithATokenOffTheTable) {
    TokenSet set(7);
    set[3].DontRollWithTokens = {set.all[4]};
    set[4].DontRollWithTokens = {set.all[3]};
    const TokenList table = {set.all[0], set.all[1], set.all[2]};
    Random random;
    bool tableTokenCameBack = false;
    for (std::uint64_t seed = 0; seed < 300; ++seed) {
        random.Seed(seed);
        const TokenList drawn = TokensManager::RollDifferentTokens(random, set.all, table, 3, true);
        ASSERT_EQ(drawn.size(), 3u) << seed;
        EXPECT_EQ(std::count(table.begin(), table.end(), drawn[0]), 0) << Names(drawn);
        EXPECT_EQ(std::set<const Token*>(drawn.begin(), drawn.end()).size(), 3u) << Names(drawn);
        // D and E exclude each other, and every draw after the first is filtered against the
        // result so far, the first included.
        const std::string names = Names(drawn);
        EXPECT_FALSE(names.find('D') != std::string::npos && names.find('E') != std::string::npos) << names;
        for (std::size_t k = 1; k < drawn.size(); ++k)
            tableTokenCameBack |= std::count(table.begin(), table.end(), drawn[k]) > 0;
    }
    EXPECT_TRUE(tableTokenCameBack) << "after the first, the table's tokens may come back";
}

}  // namespace
}  // namespace rh
