// What a component of a UI object hears from the UI camera: a finger going down on
// it, lifting, the press state, a click, and drags. Buttons and scroll views implement
// it; the UI camera calls the receivers on the hit object (drags: on the dragged one).
#pragma once

#include <glm/vec2.hpp>

namespace engine {

class PointerReceiver {
public:
    virtual ~PointerReceiver() = default;

    virtual void OnPointerDown() {}
    // Always reaches the object that got the pointer-down, wherever the finger lifts.
    virtual void OnPointerUp() {}
    virtual void OnPress(bool /*pressed*/) {}
    // A finger lifted over the object it went down on without dragging.
    virtual void OnClick() {}

    // Whether drags that start on this object or below it move this one.
    virtual bool WantsDrag() const { return false; }
    // The finger's movement since the last call, in canvas units.
    virtual void OnDrag(const glm::vec2& /*canvasDelta*/) {}
    virtual void OnDragEnd() {}
};

} // namespace engine
