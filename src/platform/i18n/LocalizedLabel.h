#pragma once

namespace rh {

/// A label that shows a translated term and follows language changes. It registers with the
/// localisation table while it wants updates and must unregister before it is destroyed.
class LocalizedLabel {
public:
    virtual ~LocalizedLabel() = default;
    /// Called after the language or the parameter values changed: set the text again.
    virtual void Retranslate() = 0;
};

}  // namespace rh
