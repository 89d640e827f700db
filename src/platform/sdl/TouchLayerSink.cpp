#include "platform/sdl/TouchLayerSink.h"

#include "platform/ui/UiPointer.h"

namespace rh {

TouchLayerSink::TouchLayerSink(TouchLayer& layer) : layer_(layer) {
    layer_.uiHitTest = [](Vec2 screen) { return UiPointer::IsOverUi(screen); };
}

}  // namespace rh
