#pragma once

#include <memory>

#include "dice/Dice.h"

namespace rh {

/// A worker die. Its result per face comes from the game's DiceWorkerConfig, which arrives
/// with the roller; until then the record carries only its face.
class DiceWorker : public Dice {
public:
    static constexpr const char* kTypeName = "DiceWorker";

    DiceWorker() = default;
    DiceWorker(const DiceWorker&) = default;
    DiceWorker& operator=(const DiceWorker&) = default;

    DiceType GetDiceType() const override { return DiceType::Worker; }
    std::unique_ptr<Dice> Clone() const override { return std::make_unique<DiceWorker>(*this); }

    template <class V>
    void Fields(V& v) {
        Dice::Fields(v);
    }

    bool operator==(const DiceWorker& other) const { return RolledFace == other.RolledFace; }
};

}  // namespace rh
