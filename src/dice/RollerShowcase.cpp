/*
 * Acts as the roller's host and opens it on start with four unbound dice, which Setup binds.
 */
#include "dice/RollerShowcase.h"

#include <memory>

#include "dice/DiceResource.h"
#include "dice/DiceWorker.h"
#include "dice/RollerController.h"
#include "platform/log/Log.h"

namespace rh {

void RollerShowcase::Start() {
    if (!Roller) {
        Log::Warning("RollerShowcase '" + Object().Name() + "' has no Roller to open");
        return;
    }
    // The host must be set before Activate, which makes the first roll and asks it for scripted
    // faces.
    Roller->host = this;
    std::vector<DicePtr> dice = {std::make_shared<DiceResource>(), std::make_shared<DiceResource>(),
                                 std::make_shared<DiceResource>(), std::make_shared<DiceWorker>()};
    Roller->Setup(std::move(dice), 3, {}, {});
    Roller->Activate(nullptr, {});
}

}  // namespace rh
