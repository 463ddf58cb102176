/*
 * Works out a panel's effective alpha and clip by walking up the transform hierarchy at each call.
 * Nothing is cached, so a changed alpha, clip or parent counts from the next query on. Clip
 * rectangles are kept in each panel's local units and so must be brought to the canvas before they
 * are intersected.
 */
#include "engine/widgets/Panel.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/widgets/UiRoot.h"

namespace engine {
namespace {

constexpr float Unbounded = 1e30f;

} // namespace

float Panel::FinalAlpha() const {
    float alpha = m_alpha;
    for (const Panel* above = ParentPanel(); above; above = above->ParentPanel()) {
        alpha *= above->m_alpha;
    }
    return alpha;
}

Panel* Panel::ParentPanel() const {
    // Starts at the parent, so a panel never finds itself and the walks that use this end at the
    // top.
    for (const Transform* t = GetTransform()->Parent(); t; t = t->Parent()) {
        if (Panel* panel = t->GetGameObject()->GetComponent<Panel>()) {
            return panel;
        }
    }
    return nullptr;
}

UiRect Panel::OwnClipCanvasRect() const {
    glm::mat4 toCanvas = GetTransform()->LocalToWorldMatrix();
    for (const Transform* t = GetTransform(); t; t = t->Parent()) {
        if (const UiRoot* root = t->GetGameObject()->GetComponent<UiRoot>()) {
            // Without a UiRoot above it the rectangle stays in world space.
            toCanvas = root->WorldToCanvas() * toCanvas;
            break;
        }
    }
    const glm::vec2 a = glm::vec2(toCanvas * glm::vec4(m_clipCenter - m_clipSize * 0.5f, 0.0f, 1.0f));
    const glm::vec2 b = glm::vec2(toCanvas * glm::vec4(m_clipCenter + m_clipSize * 0.5f, 0.0f, 1.0f));
    // A negative scale swaps the corners, so they are sorted again here.
    return {glm::min(a, b), glm::max(a, b)};
}

UiRect Panel::VisibleCanvasRect() const {
    UiRect visible{glm::vec2(-Unbounded), glm::vec2(Unbounded)};
    for (const Panel* panel = this; panel; panel = panel->ParentPanel()) {
        if (panel->m_clipping) {
            visible = visible.Intersect(panel->OwnClipCanvasRect());
        }
    }
    return visible;
}

void Panel::Load(const FieldReader& fields) {
    m_depth = fields.GetOr("Depth", m_depth);
    m_alpha = fields.GetOr("Alpha", m_alpha);
    m_clipping = fields.GetOr("Clipping", m_clipping);
    m_clipCenter = fields.GetOr("ClipCenter", m_clipCenter);
    m_clipSize = fields.GetOr("ClipSize", m_clipSize);
}

} // namespace engine
