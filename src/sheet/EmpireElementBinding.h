#pragma once

#include "platform/events/GameEvent.h"
#include "platform/content/TypeInfo.h"
#include "sheet/EmpireElement.h"

namespace rh {

/// The content fields and actions every sheet element shares, for the registration of each
/// element kind:  BindEmpireElement(registry.Register<HarvestingBox>("HarvestingBox"))...
/// "StatusRefresh" is what the assets bind to the refresh events (the empire's refresh event,
/// the treasury's events, other elements' use and revoke events).
template <class T>
TypeBinder<T, Component> BindEmpireElement(TypeBinder<T, Component> binder) {
    static_assert(std::is_base_of_v<EmpireElement, T>);
    binder.Field("TutorialUnlockedInSteps", &EmpireElement::TutorialUnlockedInSteps)
        .Field("OnUseEvent", &EmpireElement::OnUseEvent)
        .Field("OnRevokeEvent", &EmpireElement::OnRevokeEvent)
        .Action("StatusRefresh", &EmpireElement::StatusRefresh);
    return binder;
}

}  // namespace rh
