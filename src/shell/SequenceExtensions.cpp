/*
 * Repeats a callback a counted number of times, tolerating an empty one.
 */
#include "shell/SequenceExtensions.h"

namespace rh {

void SequenceExtensions::Times(int number, const std::function<void()>& action) {
    if (!action) return;
    for (int i = 0; i < number; ++i) action();
}

}  // namespace rh
