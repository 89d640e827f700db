/*
 * Fills a ComponentRegistry with the engine's own types, tying each content name to a C++ type,
 * its member pointers and its callable actions. GameEvent goes in as an asset and the others
 * through Register, and RegisterUiTypes then adds to the same registry. The strings are what
 * content files spell, so changing one breaks the content that uses it.
 */
#include "platform/content/EngineTypes.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/content/UiTypes.h"
#include "platform/events/GameEvent.h"
#include "platform/events/GameEventListener.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/CircleCollider2D.h"
#include "platform/physics2d/PolygonCollider2D.h"
#include "platform/content/UiTypes.h"
#include "platform/render/Camera.h"
#include "platform/ui/Graphic.h"

namespace rh {

void RegisterEngineTypes(ComponentRegistry& registry) {
    // Content names are the members' own names: these fields are stored under them.
    registry.RegisterAsset<GameEvent>("GameEvent").Action("Trigger", &GameEvent::Trigger);
    registry.Register<GameEventListener>("GameEventListener")
        .Field("Event", &GameEventListener::Event)
        .Field("Response", &GameEventListener::Response);
    registry.Register<Camera>("Camera")
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("screenSize", &Camera::screenSize)
        .Field("cullingMask", &Camera::cullingMask)
        .Field("depth", &Camera::depth);
    // Each of the three collider types lists offset for itself, through a Collider2D member
    // pointer, beside its own shape field.
    registry.Register<BoxCollider2D>("BoxCollider2D")
        .Field("offset", &Collider2D::offset)
        .Field("size", &BoxCollider2D::size);
    registry.Register<CircleCollider2D>("CircleCollider2D")
        .Field("offset", &Collider2D::offset)
        .Field("radius", &CircleCollider2D::radius);
    registry.Register<PolygonCollider2D>("PolygonCollider2D")
        .Field("offset", &Collider2D::offset)
        .Field("points", &PolygonCollider2D::points);
    registry.Register<Graphic>("Graphic").Field("color", &Graphic::color).Action("SetColor", &Graphic::SetColor);
    RegisterUiTypes(registry);
}

}  // namespace rh
