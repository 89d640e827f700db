#pragma once

#include <functional>

namespace rh {

/// Small loop helper for content-driven counts.
class SequenceExtensions {
public:
    /// Calls action `number` times; nothing for 0 or a negative number.
    static void Times(int number, const std::function<void()>& action);
};

}  // namespace rh
