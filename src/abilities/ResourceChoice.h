#pragma once

#include <vector>

#include "treasury/ResourceContainer.h"

namespace rh {

class ItemsSelector;

/// The single resource choice shared by the contents that ask for one resource.
namespace resource_choice {

/// Offers the containers in the selector and shows it.
void Offer(ItemsSelector& selector, std::vector<ResourceContainer>& containers);
/// The resource of the entry chosen; nullptr with none.
const Resource* Chosen(const ItemsSelector* selector);

}  // namespace resource_choice

}  // namespace rh
