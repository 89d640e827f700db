#pragma once

#include <vector>

#include "dice/Dice.h"
#include "platform/scene/Component.h"

namespace rh {

class Template;

/// The row of dice shown unrolled beside a roll (the dice an ability does not re-roll): one
/// copy of DicePreviewTemplate per die, as children of this object, in order.
class DicePreviewController : public Component {
public:
    const Template* DicePreviewTemplate = nullptr;
    /// Canvas units between the centres of two items: items with a RectTransform are spread
    /// in a row centred on the controller. 0 leaves them where their template puts them.
    float Spacing = 0.0f;

    /// Replaces the row with one item per die; an empty list leaves it empty.
    void Setup(const std::vector<DicePtr>& dices);
    /// Destroys every item.
    void Flush();
};

}  // namespace rh
