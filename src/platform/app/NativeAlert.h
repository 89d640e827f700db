#pragma once

#include <string>

namespace rh {

/// The platform's alert: a caption and a message the player acknowledges. The caption is a
/// localisation term, translated by the implementation; the message is shown as given.
class NativeAlert {
public:
    virtual ~NativeAlert() = default;
    virtual void Show(const std::string& captionTerm, const std::string& message) = 0;
};

}  // namespace rh
