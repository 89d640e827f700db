/*
 * Runs the effects around a token's picture, skipping those whose part is not set. Blink plays
 * once and needs no reset, while twinkle and rays stay as last switched.
 */
#include "tokens/TokenDisplay.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "shell/FlashImage.h"
#include "shell/MyTweenScalePunch.h"
#include "shell/UiSound.h"
#include "tokens/Token.h"

namespace rh {

void TokenDisplay::Setup(const Token* token) {
    // A null token leaves the previous picture in place.
    if (TokenImg && token) TokenImg->sprite = token->SelectableIcon;
}

void TokenDisplay::Blink() {
    if (Shiny) Shiny->Flash();
    if (PunchTween && TokenImg) PunchTween->Play(TokenImg->Object());
    // Sounds even when neither the shine nor the punch is set.
    PlayUiSound(GetEngine(), "chime");
}

void TokenDisplay::TwinkleToggle(bool isOn) {
    if (Twinkle) Twinkle->SetActive(isOn);
}

void TokenDisplay::RaysToggle(bool isOn) {
    if (Rays) Rays->SetActive(isOn);
}

}  // namespace rh
