#include "platform/content/EngineTypes.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/render/Camera.h"
#include "platform/ui/Graphic.h"

namespace rh {

void RegisterEngineTypes(ComponentRegistry& registry) {
    // Content names are the members' own names: these fields are stored under them.
    registry.Register<Camera>("Camera")
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("screenSize", &Camera::screenSize)
        .Field("cullingMask", &Camera::cullingMask)
        .Field("depth", &Camera::depth);
    registry.Register<Graphic>("Graphic").Field("color", &Graphic::color).Action("SetColor", &Graphic::SetColor);
}

}  // namespace rh
