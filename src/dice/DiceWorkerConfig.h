#pragma once

#include <cstdint>
#include <vector>

#include "platform/scene/Component.h"

namespace rh {

class DiceAppearance;
class Template;

/// The worker die's configuration (a component of the game scene): peons per face, look and
/// physical die. Reached by the records through Bind, as DiceResourceConfig is. The
/// tutorial's fixed rolls need 5 peons on face 4 and 3 on face 5.
class DiceWorkerConfig : public Component {
public:
    static constexpr std::int32_t D = 6;

    const DiceAppearance* Appearance = nullptr;
    const Template* DummyTemplate = nullptr;
    /// Peons per face.
    std::vector<std::int32_t> Results;


    /// The engine's configuration (kept in its services), or nullptr.
    static DiceWorkerConfig* Of(Engine& engine);

    /// Peons that face gives; 0 for a face without an entry.
    std::int32_t ResultOf(int face) const;

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace rh
