#pragma once

namespace rh {

/// Which answer buttons a popup offers. Stored by name in content; the numbers are fixed.
enum class PopupType { Cancel = 0, Ok = 1, OkCancel = 2, YesNo = 3, YesNoCancel = 4, NoButtons = 5 };

/// The answer a popup was closed with; Undefined until one is given (a tap outside, a
/// replacement by another popup), in which case no answer handler runs.
enum class PopupResult { Undefined = 0, Ok = 1, Cancel = 2, Yes = 3, No = 4 };

/// Whether a tap outside may close a popup of that type (its types with a Cancel button).
constexpr bool IsCancelType(PopupType type) {
    return type == PopupType::Cancel || type == PopupType::OkCancel || type == PopupType::YesNoCancel;
}

}  // namespace rh
