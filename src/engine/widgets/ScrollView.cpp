/*
 * Moves the content child along one axis, in three ways that take turns: OnDrag follows the finger
 * and measures a speed, Update lets that speed decay after OnDragEnd, and a spring pulls the
 * content back once Overshoot reports a gap. With an active CenterOnChild on the content, Update
 * does nothing and OnDragEnd hands over to Recenter. Extents are compared on the canvas, while
 * positions and speeds are in panel units; CanvasScale converts between them.
 */
#include "engine/widgets/ScrollView.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/EngineServices.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "engine/widgets/BoxCollider2D.h"
#include "engine/widgets/CenterOnChild.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/UiSpace.h"
#include "engine/widgets/Widget.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

namespace engine {
namespace {

// Speeds below this (panel units per second) end a glide.
constexpr float RestingSpeed = 1.0f;
// A drag that has not moved for this many frames lets go without a glide.
constexpr std::uint64_t StillFrames = 2;

// An item's extent on the canvas: its widget, else its hit area, else its position.
UiRect ItemCanvasRect(const Transform& item) {
    const GameObject* object = item.GetGameObject();
    if (const Widget* widget = object->GetComponent<Widget>()) {
        return widget->CanvasRect();
    }
    if (const BoxCollider2D* collider = object->GetComponent<BoxCollider2D>()) {
        return collider->CanvasRect();
    }
    // The fourth column of the matrix is the item's origin, which gives a rectangle of no size.
    const glm::vec2 at = glm::vec2(LocateOnCanvas(item).ToCanvas[3]);
    return {at, at};
}

} // namespace

glm::vec3 ScrollView::AxisVector() const {
    return m_axis == ScrollAxis::Horizontal ? glm::vec3(1.0f, 0.0f, 0.0f) : glm::vec3(0.0f, 1.0f, 0.0f);
}

Transform* ScrollView::Content() const {
    return GetTransform()->ChildCount() > 0 ? GetTransform()->GetChild(0) : nullptr;
}

CenterOnChild* ScrollView::Centering() const {
    const Transform* content = Content();
    CenterOnChild* centering = content ? content->GetGameObject()->GetComponent<CenterOnChild>() : nullptr;
    return centering && centering->IsActiveAndEnabled() ? centering : nullptr;
}

void ScrollView::Load(const FieldReader& fields) {
    // The order must match ScrollAxis, since the result of GetEnum is cast to it.
    static constexpr std::array<std::string_view, 2> Axes{"Horizontal", "Vertical"};
    if (fields.Has("Movement")) {
        m_axis = static_cast<ScrollAxis>(fields.GetEnum("Movement", Axes));
    }
    m_dampening = fields.GetOr("Dampening", m_dampening);
    m_springStrength = fields.GetOr("SpringStrength", m_springStrength);
}

float ScrollView::CanvasScale() const {
    const glm::mat4 toCanvas = LocateOnCanvas(*GetTransform()).ToCanvas;
    const float scale = glm::length(glm::vec3(toCanvas[m_axis == ScrollAxis::Horizontal ? 0 : 1]));
    // A scale of zero would make the callers divide by zero.
    return scale > 0.0f ? scale : 1.0f;
}

void ScrollView::OnDrag(const glm::vec2& canvasDelta) {
    Transform* content = Content();
    if (!content) {
        return;
    }
    CenterOnChild* centering = Centering();
    if (!m_dragging) {
        m_dragging = true;
        m_velocity = 0.0f;
        if (centering) {
            centering->Stop();
        }
    }
    const glm::vec3 axis = AxisVector();
    // Only the movement along the axis counts; at a canvas scale of 2, 30 canvas units move the
    // content by 15.
    float along = glm::dot(canvasDelta, glm::vec2(axis)) / CanvasScale();
    if (!centering && Overshoot() != 0.0f) {
        along *= 0.5f; // past the end the list follows the finger at half speed
    }
    content->SetLocalPosition(content->LocalPosition() + axis * along);
    const float seconds = static_cast<float>(Services().Time.UnscaledDelta());
    if (seconds > 0.0f) {
        // Averages the old speed with this call's, which smooths uneven finger movement: from
        // rest, 10 units in 0.02 s give 250 units per second, and the same again gives 375.
        m_velocity = 0.5f * m_velocity + 0.5f * along / seconds;
    }
    m_lastDragFrame = Services().Time.FrameCount();
}

void ScrollView::OnDragEnd() {
    m_dragging = false;
    // A resting finger brings no OnDrag, so the speed of its last movement would otherwise still
    // be there when it lifts.
    if (Services().Time.FrameCount() - m_lastDragFrame > StillFrames) {
        m_velocity = 0.0f;
    }
    if (CenterOnChild* centering = Centering()) {
        m_velocity = 0.0f;
        centering->Recenter();
    }
}

void ScrollView::Update() {
    Transform* content = Content();
    if (m_dragging || !content || Centering()) {
        return;
    }
    const float seconds = static_cast<float>(Services().Time.UnscaledDelta());
    const glm::vec3 axis = AxisVector();
    glm::vec3 position = content->LocalPosition();
    if (m_velocity != 0.0f) {
        position += axis * (m_velocity * seconds);
        content->SetLocalPosition(position);
        // The exponential makes the decay of the speed independent of the frame length: with a
        // dampening of 4, 0.25 s leaves about 37% of it.
        m_velocity *= std::exp(-m_dampening * seconds);
        if (std::abs(m_velocity) < RestingSpeed) {
            m_velocity = 0.0f;
        }
    }
    // Measured after the glide step, so running past the end stops the glide in the same frame and
    // the spring takes over.
    if (const float over = Overshoot(); over != 0.0f) {
        m_velocity = 0.0f;
        content->SetLocalPosition(SpringStep(position, position + axis * over, m_springStrength, seconds));
    }
}

float ScrollView::Overshoot() const {
    const Panel* panel = GetGameObject()->GetComponent<Panel>();
    const Transform* content = Content();
    if (!panel || !content) {
        return 0.0f;
    }
    const int a = m_axis == ScrollAxis::Horizontal ? 0 : 1;
    const glm::mat4 toCanvas = LocateOnCanvas(*GetTransform()).ToCanvas;
    const float viewA = (toCanvas * glm::vec4(panel->ClipCenter() - panel->ClipSize() * 0.5f, 0.0f, 1.0f))[a];
    const float viewB = (toCanvas * glm::vec4(panel->ClipCenter() + panel->ClipSize() * 0.5f, 0.0f, 1.0f))[a];
    const float viewMin = std::min(viewA, viewB);
    const float viewMax = std::max(viewA, viewB);
    bool any = false;
    float low = 0.0f;
    float high = 0.0f;
    for (const Transform* item : content->Children()) {
        // Hidden items do not count toward the list's length.
        if (!item->GetGameObject()->ActiveInHierarchy()) {
            continue;
        }
        const UiRect rect = ItemCanvasRect(*item);
        low = any ? std::min(low, rect.Min[a]) : rect.Min[a];
        high = any ? std::max(high, rect.Max[a]) : rect.Max[a];
        any = true;
    }
    if (!any) {
        return 0.0f;
    }
    const bool fits = high - low <= viewMax - viewMin;
    float need = 0.0f;
    if (m_axis == ScrollAxis::Vertical) {
        // The start edge has priority: with a clip from 0 to 100, items from 20 to 150 need -20,
        // and items from 30 to 80 fit and need 20 to rest at the top.
        need = fits || high < viewMax ? viewMax - high : low > viewMin ? viewMin - low : 0.0f;
    } else {
        need = fits || low > viewMin ? viewMin - low : high < viewMax ? viewMax - high : 0.0f;
    }
    // Gaps under a hundredth of a canvas unit count as none, so the spring comes to rest.
    return std::abs(need) < 0.01f ? 0.0f : need / CanvasScale();
}

} // namespace engine
