/*
 * Reads the active treasury's peons, or zero without one; the flash test needs the old count, so
 * SetCount comes last.
 */
#include "game/CounterPeons.h"

#include "treasury/TreasuryController.h"

namespace rh {

void CounterPeons::UpdateContent(std::int32_t newValue, bool isFlash) {
    if (isFlash && newValue != Count()) Flash();
    SetCount(newValue);
}

std::int32_t CounterPeons::DetermineValue() {
    const TreasuryController* treasury = Treasury();
    return treasury ? treasury->Peons() : 0;
}

}  // namespace rh
