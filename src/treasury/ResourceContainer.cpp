/*
 * Does the arithmetic for one resource's stock; a null or placeholder resource makes every gain
 * and removal a no-op.
 */
#include "treasury/ResourceContainer.h"

#include "treasury/Resource.h"

namespace rh {

bool ResourceContainer::IsReal() const { return resource && resource->IsRealResource; }

void ResourceContainer::Gain(std::int32_t quantity) {
    if (IsReal()) Quantity += quantity;
}

void ResourceContainer::Sink(std::int32_t quantity) {
    if (IsReal()) Quantity -= quantity;
}

std::int32_t ResourceContainer::Sink(std::int32_t quantity, ResourceContainer* joker) {
    if (!IsReal()) return 0;
    if (Quantity < quantity) {
        const std::int32_t had = Quantity;
        Quantity = 0;
        // With 2 in stock and 5 asked, the stock drops to 0, the joker loses 3 and 2 is returned.
        if (joker && joker->IsReal()) joker->Quantity -= quantity - had;
        return had;
    }
    Quantity -= quantity;
    return quantity;
}

}  // namespace rh
