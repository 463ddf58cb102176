/*
 * Keeps a widget's size, colour and depth, and raises its version when a setter really changes one
 * of them. The drawn alpha, panel, root and canvas rectangle are not cached: each is worked out
 * from the hierarchy on request. Enabling enters the widget in the UI registry, which supplies its
 * serial, and disabling takes it out again.
 */
#include "engine/widgets/Widget.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/EngineServices.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/UiRegistry.h"
#include "engine/widgets/UiRoot.h"

#include <algorithm>

namespace engine {
namespace {

template <class T>
T* NearestAbove(const Transform* transform) {
    for (; transform; transform = transform->Parent()) {
        if (T* found = transform->GetGameObject()->GetComponent<T>()) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

void Widget::SetSize(const glm::vec2& size) {
    if (size != m_size) {
        m_size = size;
        MarkChanged();
    }
}

void Widget::SetColor(const glm::vec4& color) {
    if (color != m_color) {
        m_color = color;
        MarkChanged();
    }
}

void Widget::SetAlpha(float alpha) {
    // Goes through SetColor, so an unchanged alpha leaves the version alone.
    SetColor({m_color.x, m_color.y, m_color.z, alpha});
}

float Widget::FinalAlpha() const {
    const Panel* panel = GetPanel();
    return m_color.w * (panel ? panel->FinalAlpha() : 1.0f);
}

void Widget::SetDepth(int depth) {
    if (depth != m_depth) {
        m_depth = depth;
        MarkChanged();
    }
}

Panel* Widget::GetPanel() const {
    return NearestAbove<Panel>(GetTransform());
}

UiRoot* Widget::GetRoot() const {
    return NearestAbove<UiRoot>(GetTransform());
}

glm::mat4 Widget::CanvasMatrix() const {
    const glm::mat4 toWorld = GetTransform()->LocalToWorldMatrix();
    const UiRoot* root = GetRoot();
    return root ? root->WorldToCanvas() * toWorld : toWorld;
}

UiRect Widget::CanvasRect() const {
    const glm::mat4 matrix = CanvasMatrix();
    const glm::vec2 half = m_size * 0.5f;
    // Starts inside out, so the first corner replaces both limits. A 200 by 100 widget turned 90
    // degrees about the canvas origin ends as (-50, -100) to (50, 100).
    UiRect bounds{glm::vec2(1e30f), glm::vec2(-1e30f)};
    for (const glm::vec2 corner : {glm::vec2(-half.x, -half.y), glm::vec2(half.x, -half.y),
                                   glm::vec2(half.x, half.y), glm::vec2(-half.x, half.y)}) {
        const glm::vec2 p = glm::vec2(matrix * glm::vec4(corner, 0.0f, 1.0f));
        bounds.Min = glm::min(bounds.Min, p);
        bounds.Max = glm::max(bounds.Max, p);
    }
    return bounds;
}

void Widget::Load(const FieldReader& fields) {
    // Absent fields keep their present values. Writing the members directly makes the whole load
    // one version step.
    m_size = fields.GetOr("Size", m_size);
    m_color = fields.GetOr("Color", m_color);
    m_depth = fields.GetOr("Depth", m_depth);
    MarkChanged();
}

void Widget::OnEnable() {
    // The serial is set before OnShown, so a derived widget can already read it there.
    m_serial = Services().Ui.Add(*this);
    OnShown();
}

void Widget::OnDisable() {
    Services().Ui.Remove(*this);
    OnHidden();
}

} // namespace engine
