/*
 * Wires the touch layer to the UI hit test; the captured engine must outlive any use of that
 * callback.
 */
#include "platform/sdl/TouchLayerSink.h"

#include "platform/ui/UiPointer.h"

namespace rh {

TouchLayerSink::TouchLayerSink(TouchLayer& layer, Engine& engine) : layer_(layer) {
    layer_.uiHitTest = [&engine](Vec2 screen) { return UiPointer::IsOverUi(engine, screen); };
}

}  // namespace rh
