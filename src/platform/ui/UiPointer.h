#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/Vec2.h"
#include "platform/scene/ObjectRef.h"

namespace rh {

class Canvas;
class Engine;
class Selectable;

/// Routes presses to the UI's controls: the control under a press goes pressed, follows the
/// drag, and on release learns whether the press ended over it (a click for a button or a
/// toggle). Several presses (fingers) are tracked apart by id. The hover pointer (a mouse
/// without a button down) highlights the control under it.
///
/// The control is the nearest Selectable at or above the topmost raycast-target graphic hit.
/// A control that is destroyed or hidden mid-press is simply forgotten.
class UiPointer {
public:
    /// Routes to the controls of this engine's canvases.
    explicit UiPointer(Engine& engine) : engine_(&engine) {}

    void Down(std::int64_t id, Vec2 screen);
    void Move(std::int64_t id, Vec2 screen);
    void Up(std::int64_t id, Vec2 screen);
    /// A pointer without a press moved (mouse hover).
    void Hover(Vec2 screen);
    /// Releases every press without a click (a popup closing, the window losing focus).
    void CancelAll();

    /// Whether a window point is over a raycast-target UI element of the engine (the touch
    /// layer's hook).
    static bool IsOverUi(Engine& engine, Vec2 screen);

    std::size_t ActivePresses() const { return presses_.size(); }

private:
    struct Press {
        std::int64_t id;
        ObjectRef control;
        ObjectRef canvas;
    };
    Selectable* ControlAt(Vec2 screen, Canvas** canvas, Vec2* canvasPoint) const;
    static Selectable* Resolve(const ObjectRef& ref);

    Engine* engine_;
    std::vector<Press> presses_;
    ObjectRef hovered_;
};

}  // namespace rh
