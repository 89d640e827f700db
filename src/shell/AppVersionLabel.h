#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace rh {

/// Shows the application's version on its label when it starts: "v." and the version.
class AppVersionLabel : public Component {
public:
    /// The version of this build (the project's version).
    static std::string Version();

protected:
    void Start() override;
};

}  // namespace rh
