/*
 * Shows the rolled face of a die as the entry's image and punches that image when the entry is
 * selected, not when it is deselected.
 */
#include "dice/SelectableDice.h"

#include "dice/Dice.h"
#include "platform/ui/Image.h"
#include "shell/MyTweenScalePunch.h"

namespace rh {

void SelectableDice::Setup(ISelectableContent* value, ToggleGroup* group) {
    SelectableItem::Setup(value, group);
    if (const auto* die = dynamic_cast<const Dice*>(value); die && Image) Image->sprite = die->GetResultSprite();
}

void SelectableDice::OnSelect(bool isOn) {
    if (isOn && PunchTween && Image) PunchTween->Play(Image->Object());
}

}  // namespace rh
