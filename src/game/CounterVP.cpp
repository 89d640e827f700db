/*
 * Reads the victory points, zero without a treasury; going from 5 to 7 flashes, from 7 to 5 just
 * updates.
 */
#include "game/CounterVP.h"

#include "treasury/TreasuryController.h"

namespace rh {

void CounterVP::UpdateContent(std::int32_t newValue, bool isFlash) {
    if (isFlash && newValue > Count()) Flash();
    SetCount(newValue);
}

std::int32_t CounterVP::DetermineValue() {
    const TreasuryController* treasury = Treasury();
    return treasury ? treasury->VictoryPoints() : 0;
}

}  // namespace rh
