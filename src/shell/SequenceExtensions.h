#pragma once

#include <functional>
#include <span>
#include <utility>
#include <vector>

#include "platform/random/Random.h"

namespace rh {

/// Small loop and list helpers for content-driven counts.
class SequenceExtensions {
public:
    /// Calls action `number` times; nothing for 0 or a negative number.
    static void Times(int number, const std::function<void()>& action);

    /// Shuffles the list in place: for i from 0 to count - 2, swaps item i with an item picked
    /// uniformly in [i, count). The dice roller's throwing places and any list of the game.
    template <class T> static void Shuffle(std::vector<T>& list, Random& random) {
        random.Shuffle(std::span<T>(list));
    }
};

}  // namespace rh
