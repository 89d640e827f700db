#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "dice/Dice.h"

namespace rh {

/// A worker die. Peons per face, its sprites and its physical die come from the scene's
/// DiceWorkerConfig (bound with Bind); without one a face gives 0 peons.
class DiceWorker : public Dice {
public:
    static constexpr const char* kTypeName = "DiceWorker";

    /// The faces the tutorial's fixed rolls use for 5 and for 3 peons; the worker die's
    /// configuration gives those counts on them.
    static constexpr std::int32_t FaceWithResult5 = 4;
    static constexpr std::int32_t FaceWithResult3 = 5;

    DiceWorker() = default;
    DiceWorker(const DiceWorker&) = default;
    DiceWorker& operator=(const DiceWorker&) = default;

    void Bind(Engine& engine) override;
    DiceType GetDiceType() const override { return DiceType::Worker; }
    std::unique_ptr<Dice> Clone() const override { return std::make_unique<DiceWorker>(*this); }

    /// Peons the face that is up gives.
    std::int32_t Result() const;
    /// The result in decimals followed by the worker icon's parameter, "3{[action]}".
    std::string GetResultTag() const override;
    std::string GetResultSprite() const override;
    const Template* GetDummyTemplate() const override;

    /// The worker dice of a mixed list, in order (sharing the records).
    static std::vector<DicePtr> ExtractDicesWithType(const std::vector<DicePtr>& allDices);

    template <class V>
    void Fields(V& v) {
        Dice::Fields(v);
    }

    bool operator==(const DiceWorker& other) const { return RolledFace == other.RolledFace; }
};

}  // namespace rh
