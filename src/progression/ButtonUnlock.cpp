/*
 * Keeps a price and derives both the label and the button state from it. SetPrice refreshes at
 * once, but a later change in stars needs another call to Refresh.
 */
#include "progression/ButtonUnlock.h"

#include <string>

#include "persistence/Profile.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "progression/ProfileListener.h"
#include "progression/IconText.h"
#include "shell/AppText.h"

namespace rh {

void ButtonUnlock::SetPrice(std::int32_t price) {
    price_ = price;
    Refresh();
}

void ButtonUnlock::Refresh() {
    if (PriceCounter)
        PriceCounter->SetText(IconText(GetEngine(), "star", price_));
    const Profile* profile = ProfileListener::ActiveProfile(GetEngine());
    // The comparison includes equality: a price of 5 is affordable with exactly 5 stars. Without a
    // created profile the button is disabled, even at price 0.
    if (Button) Button->interactable = profile && profile->Stars() >= price_;
}

}  // namespace rh
