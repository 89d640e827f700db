#pragma once

#include <memory>
#include <string>
#include <vector>

#include "dice/Dice.h"
#include "treasury/ResourceContainer.h"

namespace rh {

/// A resource die. What a face gives, its sprite and its physical die come from the scene's
/// DiceResourceConfig (bound with Bind); without one the result is empty.
class DiceResource : public Dice {
public:
    static constexpr const char* kTypeName = "DiceResource";

    DiceResource() = default;
    DiceResource(const DiceResource&) = default;
    DiceResource& operator=(const DiceResource&) = default;

    void Bind(Engine& engine) override;
    DiceType GetDiceType() const override { return DiceType::Resource; }
    std::unique_ptr<Dice> Clone() const override { return std::make_unique<DiceResource>(*this); }

    /// The resource and quantity the face that is up gives.
    ResourceContainer Result() const;
    /// The result resource's Tag; "" without a resource.
    std::string GetResultTag() const override;
    std::string GetResultSprite() const override;
    const Template* GetDummyTemplate() const override;

    /// The resource dice of a mixed list, in order (sharing the records).
    static std::vector<DicePtr> ExtractDicesWithType(const std::vector<DicePtr>& allDices);
    /// No two resource dice of the list give the same resource; true for an empty list. Dice
    /// of other kinds give no resource and are skipped.
    static bool EveryDiceDiffersTest(const std::vector<DicePtr>& dices);
    /// Every resource die of the list gives the first one's resource; true for an empty list.
    /// Dice of other kinds are skipped.
    static bool AllDiceSameTest(const std::vector<DicePtr>& dice);

    template <class V>
    void Fields(V& v) {
        Dice::Fields(v);
    }

    bool operator==(const DiceResource& other) const { return RolledFace == other.RolledFace; }
};

}  // namespace rh
