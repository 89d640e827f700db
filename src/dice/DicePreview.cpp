/*
 * Copies the sprite of a die's current face once; a later roll needs another Setup to show.
 */
#include "dice/DicePreview.h"

#include "dice/Dice.h"
#include "platform/ui/Image.h"

namespace rh {

void DicePreview::Setup(const Dice& dice) {
    if (preview) preview->sprite = dice.GetResultSprite();
}

}  // namespace rh
