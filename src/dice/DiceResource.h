#pragma once

#include <memory>

#include "dice/Dice.h"

namespace rh {

/// A resource die. Its result per face comes from the game's DiceResourceConfig, which arrives
/// with the roller; until then the record carries only its face.
class DiceResource : public Dice {
public:
    static constexpr const char* kTypeName = "DiceResource";

    DiceResource() = default;
    DiceResource(const DiceResource&) = default;
    DiceResource& operator=(const DiceResource&) = default;

    DiceType GetDiceType() const override { return DiceType::Resource; }
    std::unique_ptr<Dice> Clone() const override { return std::make_unique<DiceResource>(*this); }

    template <class V>
    void Fields(V& v) {
        Dice::Fields(v);
    }

    bool operator==(const DiceResource& other) const { return RolledFace == other.RolledFace; }
};

}  // namespace rh
