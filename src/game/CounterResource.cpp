/*
 * Reads one resource's stock, zero while treasury or resource is unset; the flash is decided
 * before SetCount overwrites the old number.
 */
#include "game/CounterResource.h"

#include "treasury/TreasuryController.h"

namespace rh {

void CounterResource::UpdateContent(std::int32_t newValue, bool isFlash) {
    if (isFlash && newValue != Count()) Flash();
    SetCount(newValue);
}

std::int32_t CounterResource::DetermineValue() {
    const TreasuryController* treasury = Treasury();
    return treasury && Resource ? treasury->ResourceQuantity(Resource) : 0;
}

}  // namespace rh
