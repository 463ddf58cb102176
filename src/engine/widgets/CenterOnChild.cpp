/*
 * Picks a child of the scrolled content and moves the content until that child sits at the view's
 * centre. CenterOn fixes the goal once, from the positions at that moment, and Update steps
 * towards it until it is reached or Stop is called. Items that move during the spring do not
 * change the goal.
 */
#include "engine/widgets/CenterOnChild.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/EngineServices.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/UiSpace.h"

#include <limits>

namespace engine {

glm::vec3 CenterOnChild::OffsetToCentre(const Transform& item) const {
    // The content's parent is the view; without one there is no centre to measure from, so the
    // offset is zero.
    const Transform* view = GetTransform()->Parent();
    if (!view) {
        return glm::vec3(0.0f);
    }
    const GameObject* viewObject = view->GetGameObject();
    const Panel* panel = viewObject->GetComponent<Panel>();
    const glm::vec3 centre = panel ? glm::vec3(panel->ClipCenter(), 0.0f) : glm::vec3(0.0f);
    const glm::vec3 at = view->InverseTransformPoint(item.Position());
    glm::vec3 offset = centre - at;
    offset.z = 0.0f;
    if (const ScrollView* scroll = viewObject->GetComponent<ScrollView>()) {
        // Projection on the axis, which needs unit length: an offset of (30, -12) on a horizontal
        // axis becomes (30, 0).
        const glm::vec3 axis = scroll->AxisVector();
        offset = axis * glm::dot(offset, axis);
    }
    return offset;
}

void CenterOnChild::CenterOn(Transform* target) {
    if (!target) {
        return;
    }
    m_centered = target->GetGameObject();
    // The content's local position and the offset are both in the view's space, so they can be
    // added. The goal is set before the callback, so a listener may call Stop or centre another
    // item.
    m_target = GetTransform()->LocalPosition() + OffsetToCentre(*target);
    m_springing = true;
    if (m_onCenter) {
        const Callback onCenter = m_onCenter; // the listener may replace itself
        onCenter(*target->GetGameObject());
    }
}

void CenterOnChild::Recenter() {
    Transform* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (Transform* child : GetTransform()->Children()) {
        if (!child->GetGameObject()->ActiveInHierarchy()) {
            continue;
        }
        // The strict comparison lets the earlier sibling win a tie.
        if (const float distance = glm::length(OffsetToCentre(*child)); distance < best) {
            best = distance;
            nearest = child;
        }
    }
    // With no active child this passes null, and the object centred before stays so.
    CenterOn(nearest);
}

GameObject* CenterOnChild::CenteredObject() const {
    return m_centered.Get();
}

int CenterOnChild::CenteredIndex() const {
    const GameObject* centered = CenteredObject();
    // The centred object may have been destroyed or moved to another parent since; its sibling
    // index would then mean nothing here.
    return centered && centered->GetTransform().Parent() == GetTransform()
               ? centered->GetTransform().SiblingIndex()
               : -1;
}

void CenterOnChild::Load(const FieldReader& fields) {
    m_springStrength = fields.GetOr("SpringStrength", m_springStrength);
}

void CenterOnChild::Update() {
    if (!m_springing) {
        return;
    }
    Transform* content = GetTransform();
    const glm::vec3 next = SpringStep(content->LocalPosition(), m_target, m_springStrength,
                                      static_cast<float>(Services().Time.UnscaledDelta()));
    content->SetLocalPosition(next);
    // An exact comparison, so the spring ends on the step that lands on the target itself.
    m_springing = next != m_target;
}

} // namespace engine
