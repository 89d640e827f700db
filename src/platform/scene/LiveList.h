#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace rh {

/// The enabled components of one type in one engine, in the order they were enabled.
///
/// A component type joins its list in OnEnable and leaves it in OnDisable
/// (GetEngine().Live<Canvas>().Join(this)), so code that needs "every enabled canvas" of a game
/// reads this list instead of walking the tree, and two games in one process never see each
/// other's components. Joining and leaving are O(n) in the list's length; reading is a plain
/// vector. Do not join or leave while iterating the same list.
class LiveListBase {
public:
    virtual ~LiveListBase() = default;
};

template <class T>
class LiveList final : public LiveListBase {
public:
    void Join(T* item) {
        if (std::find(items_.begin(), items_.end(), item) == items_.end()) items_.push_back(item);
    }
    void Leave(T* item) { std::erase(items_, item); }

    const std::vector<T*>& Items() const { return items_; }
    std::size_t Size() const { return items_.size(); }
    bool Empty() const { return items_.empty(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    std::vector<T*> items_;
};

namespace detail {

/// A small index per listed type, handed out on first use: a type's identity, not game state.
std::size_t NextLiveListSlot();

template <class T>
std::size_t LiveListSlot() {
    static const std::size_t slot = NextLiveListSlot();
    return slot;
}

}  // namespace detail

}  // namespace rh
