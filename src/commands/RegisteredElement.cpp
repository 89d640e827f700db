/*
 * Unlinks a dying element from its registry; by then the derived part is gone, so its virtual
 * methods can no longer be used.
 */
#include "commands/RegisteredElement.h"

#include "commands/CommandsManager.h"

namespace rh {

RegisteredElement::~RegisteredElement() {
    if (registry_) registry_->Unregister(*this);
}

}  // namespace rh
