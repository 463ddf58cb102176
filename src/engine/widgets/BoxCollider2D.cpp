/*
 * Maps a collider's local rectangle to an upright box on the canvas, and keeps the collider in the
 * UI registry between OnEnable and OnDisable. The box is worked out on each call, so size, centre
 * and transform changes count at once.
 */
#include "engine/widgets/BoxCollider2D.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/EngineServices.h"
#include "engine/widgets/UiRegistry.h"
#include "engine/widgets/UiSpace.h"

namespace engine {

UiRect BoxCollider2D::CanvasRect() const {
    return BoundsUnder(LocateOnCanvas(*GetTransform()).ToCanvas);
}

UiRect BoxCollider2D::BoundsUnder(const glm::mat4& toCanvas) const {
    const glm::vec2 half = m_size * 0.5f;
    // Starts inside out, so that the first corner sets both ends.
    UiRect bounds{glm::vec2(1e30f), glm::vec2(-1e30f)};
    // A turned box needs its four corners: 100 x 100 turned by 45 degrees spans about 141 each
    // way.
    for (const glm::vec2 corner : {glm::vec2(-half.x, -half.y), glm::vec2(half.x, -half.y),
                                   glm::vec2(half.x, half.y), glm::vec2(-half.x, half.y)}) {
        const glm::vec2 p = glm::vec2(toCanvas * glm::vec4(m_center + corner, 0.0f, 1.0f));
        bounds.Min = glm::min(bounds.Min, p);
        bounds.Max = glm::max(bounds.Max, p);
    }
    return bounds;
}

void BoxCollider2D::Load(const FieldReader& fields) {
    m_size = fields.GetOr("Size", m_size);
    m_center = fields.GetOr("Center", m_center);
}

void BoxCollider2D::OnEnable() {
    m_serial = Services().Ui.Add(*this);
}

void BoxCollider2D::OnDisable() {
    Services().Ui.Remove(*this);
}

} // namespace engine
