#pragma once

#include "platform/content/ComponentRegistry.h"
#include "shell/Popup.h"

namespace rh {

/// Binds the content fields and answer actions every popup shares; derived popups add theirs.
template <class T, class Binder>
Binder& PopupFields(Binder& binder) {
    return binder.Field("PopupType", &Popup::PopupType)
        .Field("NoSoundOnEntering", &Popup::NoSoundOnEntering)
        .Field("ButtonOk", &Popup::ButtonOk)
        .Field("ButtonCancel", &Popup::ButtonCancel)
        .Field("ButtonYes", &Popup::ButtonYes)
        .Field("ButtonNo", &Popup::ButtonNo)
        .Field("TweenPopupShow", &Popup::TweenPopupShow)
        .Field("TweenPopupHide", &Popup::TweenPopupHide)
        .Action("Ok", &Popup::Ok)
        .Action("Cancel", &Popup::Cancel)
        .Action("Yes", &Popup::Yes)
        .Action("No", &Popup::No);
}

}  // namespace rh
