// A scrolled list on a clipping panel's object: drags anywhere over it move child 0 (the
// content) along one axis; it glides after release and springs back inside the clip, or,
// with a CenterOnChild on the content, snaps to an item. Unscaled time: pauses scroll.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/widgets/PointerReceiver.h"

#include <cstdint>
#include <glm/glm.hpp>

namespace engine {

class CenterOnChild;
class FieldReader;
class Transform;

enum class ScrollAxis { Horizontal, Vertical };

class ScrollView final : public Behaviour, public PointerReceiver {
public:
    ScrollAxis Axis() const { return m_axis; }
    void SetAxis(ScrollAxis axis) { m_axis = axis; }
    // The unit vector of the scrolling axis.
    glm::vec3 AxisVector() const;
    // Child 0, or null.
    Transform* Content() const;
    // The centring component on the content, when it has an enabled one.
    CenterOnChild* Centering() const;

    bool IsDragging() const { return m_dragging; }
    // Along the axis, in the panel's units per second.
    float Velocity() const { return m_velocity; }
    // Drops the glide.
    void Stop() { m_velocity = 0.0f; }

    // "Movement": "Horizontal" or "Vertical"; "Dampening" and "SpringStrength" (per second).
    void Load(const FieldReader& fields);

    bool WantsDrag() const override { return true; }
    void OnDrag(const glm::vec2& canvasDelta) override;
    void OnDragEnd() override;
    void Update() override;

private:
    // How far along the axis the content must move to sit inside the clip (0 when it does):
    // a list shorter than the clip rests at its start (top, or left).
    float Overshoot() const;
    // Canvas units per panel unit along the axis.
    float CanvasScale() const;

    ScrollAxis m_axis = ScrollAxis::Vertical;
    float m_dampening = 4.0f;
    float m_springStrength = 12.0f;
    float m_velocity = 0.0f;
    bool m_dragging = false;
    std::uint64_t m_lastDragFrame = 0;
};

} // namespace engine
