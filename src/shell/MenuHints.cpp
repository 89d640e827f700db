/*
 * Forwards a hint request to the engine's MenuHints service, returning false when there is none.
 */
#include "shell/MenuHints.h"

#include "platform/scene/Engine.h"

namespace rh {

bool MenuHints::Show(Engine& engine, MenuHint hint) {
    MenuHints* hints = engine.Services().Find<MenuHints>();
    return hints && hints->ShowIfNotShown(static_cast<std::int32_t>(hint));
}

}  // namespace rh
