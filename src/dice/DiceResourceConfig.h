#pragma once

#include <cstdint>
#include <vector>

#include "platform/scene/Component.h"
#include "treasury/ResourceContainer.h"

namespace rh {

class DiceAppearance;
class Resource;
class Template;

/// The resource die's configuration (a component of the game scene): what each face gives,
/// how the die looks and which template is its physical die.
///
/// Die records bound to a game (Dice::Bind) read their engine's: the config registers itself
/// in its engine's services when it awakes and withdraws when destroyed (the latest awake one
/// wins). Without one, a die's result is empty (no resource, quantity 0).
///
/// Content writes a face's result as two parallel lists, `ResultResources` (asset names) and
/// `ResultQuantities`, one entry per face; `Results` is built from them when the component
/// awakes. A face beyond either list gives an empty result.
class DiceResourceConfig : public Component {
public:
    static constexpr std::int32_t D = 6;

    const DiceAppearance* Appearance = nullptr;
    const Template* DummyTemplate = nullptr;
    std::vector<Resource*> ResultResources;
    std::vector<std::int32_t> ResultQuantities;

    /// One entry per face: the resource and quantity it gives.
    std::vector<ResourceContainer> Results;

    /// The config the die records read, or nullptr.

    /// The engine's configuration (kept in its services), or nullptr.
    static DiceResourceConfig* Of(Engine& engine);

    /// The result of face; empty for a face without one.
    ResourceContainer ResultOf(int face) const;
    /// Builds Results from the two content lists (called on Awake; tests may call it).
    void BuildResults();

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace rh
