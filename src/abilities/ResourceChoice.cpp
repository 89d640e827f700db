/*
 * Puts resource containers into a selector and reads back the chosen resource.
 */
#include "abilities/ResourceChoice.h"

#include "platform/scene/SceneObject.h"
#include "shell/ItemsSelector.h"
#include "shell/Popup.h"

namespace rh::resource_choice {

void Offer(ItemsSelector& selector, std::vector<ResourceContainer>& containers) {
    selector.Object().SetActive(true);
    std::vector<ISelectableContent*> items;
    items.reserve(containers.size());
    // The selector receives the addresses of the caller's elements, so the vector must outlive the
    // choice and must not be resized meanwhile.
    for (ResourceContainer& c : containers) items.push_back(&c);
    selector.Setup(items);
}

const Resource* Chosen(const ItemsSelector* selector) {
    if (!selector) return nullptr;
    // No selection and an entry of another type both give null.
    const auto* container = dynamic_cast<const ResourceContainer*>(selector->SelectedContent());
    return container ? container->resource : nullptr;
}

bool IsAnswered(const Popup* popup) { return popup && popup->Result() != PopupResult::Undefined; }

}  // namespace rh::resource_choice
