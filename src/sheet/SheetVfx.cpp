/*
 * Looks the effects up in the engine's services at each call.
 */
#include "sheet/SheetVfx.h"

#include "platform/scene/Engine.h"

namespace rh {

SheetVfx* SheetVfx::Of(Engine& engine) { return engine.Services().Find<SheetVfx>(); }

}  // namespace rh
