#pragma once

#include <vector>

#include "treasury/ResourceContainer.h"

namespace rh {

class ItemsSelector;
class Popup;

/// The single resource choice shared by the contents that ask for one resource.
namespace resource_choice {

/// Offers the containers in the selector and shows it.
void Offer(ItemsSelector& selector, std::vector<ResourceContainer>& containers);
/// The resource of the entry chosen; nullptr with none.
const Resource* Chosen(const ItemsSelector* selector);
/// The popup has been answered and is on its way out: a second press (Skip right after OK)
/// must not undo the choice the first one made.
bool IsAnswered(const Popup* popup);

}  // namespace resource_choice

}  // namespace rh
