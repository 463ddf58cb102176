/*
 * Turns touches into calls on pointer receivers. Update matches each touch to a slot in m_presses
 * by finger id; a slot with id -1 is free. Begin finds the top-most collider and remembers its
 * object and the drag target for the whole press, and Move turns movement past a threshold into
 * drags. End frees the slot, then calls in order OnDragEnd on the drag target if it was dragging,
 * and OnPointerUp, OnPress(false) and perhaps OnClick on the pressed object.
 */
#include "engine/widgets/UiCamera.h"

#include "engine/Backend.h"
#include "engine/core/EngineServices.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/widgets/BoxCollider2D.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/PointerReceiver.h"
#include "engine/widgets/UiRegistry.h"
#include "engine/widgets/UiRoot.h"
#include "engine/widgets/UiSpace.h"
#include "engine/widgets/Widget.h"

#include <cstdint>
#include <tuple>

namespace engine {
namespace {

constexpr float VisibleAlpha = 0.001f;

// Calls `f` on every enabled pointer receiver of the object. Indexed, since a receiver
// may add components while it runs.
template <class F>
void ForEachReceiver(GameObject* object, F&& f) {
    if (!object) {
        return;
    }
    for (std::size_t i = 0; i < object->Components().size(); ++i) {
        Component* component = object->Components()[i].get();
        auto* receiver = ComponentClass::As<PointerReceiver>(component);
        const auto* behaviour = ComponentClass::As<Behaviour>(component);
        // A receiver that is not a Behaviour has no enabled state to check.
        if (receiver && !component->IsDestroyRequested() && (!behaviour || behaviour->IsActiveAndEnabled())) {
            f(*receiver);
        }
    }
}

bool WantsDrag(GameObject* object) {
    bool wants = false;
    ForEachReceiver(object, [&](PointerReceiver& r) { wants = wants || r.WantsDrag(); });
    return wants;
}

// The pressed object or the nearest object above it that takes drags.
GameObject* DragTargetOf(GameObject* pressed) {
    // Goes up from the pressed object, so a button inside a scroll view still lets the list be
    // dragged.
    for (Transform* t = pressed ? &pressed->GetTransform() : nullptr; t; t = t->Parent()) {
        if (WantsDrag(t->GetGameObject())) {
            return t->GetGameObject();
        }
    }
    return nullptr;
}

} // namespace

UiCamera* UiCamera::Main(const World& world) {
    UiCamera* camera = world.FindObjectOfType<UiCamera>();
    return camera && camera->Enabled() ? camera : nullptr;
}

// Top-most is what the UI renderer draws last: by panel depth, then widget depth, then
// order of enabling. The rectangle test runs first, on world matrices alone; the walk
// up for the panel and the canvas, clips and alpha only for the colliders it passes.
BoxCollider2D* UiCamera::HitTest(const glm::vec2& canvasPoint) const {
    const UiRoot* canvas = LocateOnCanvas(*GetTransform()).Root;
    const glm::mat4 worldToCanvas = canvas ? canvas->WorldToCanvas() : glm::mat4(1.0f);
    BoxCollider2D* best = nullptr;
    std::tuple<int, int, std::uint64_t> bestKey{};
    for (BoxCollider2D* collider : Services().Ui.Colliders()) {
        if (!collider->IsActiveAndEnabled() ||
            !collider->BoundsUnder(worldToCanvas * collider->GetTransform()->LocalToWorldMatrix())
                 .Contains(canvasPoint)) {
            continue;
        }
        const UiPlacement placement = LocateOnCanvas(*collider->GetTransform());
        if (placement.Root != canvas) {
            continue; // on another canvas
        }
        const Widget* widget = collider->GetGameObject()->GetComponent<Widget>();
        const Panel* panel = placement.NearestPanel;
        const bool drawn = widget && widget->IsActiveAndEnabled();
        // Compared from left to right: panel depth 2 with widget depth 1 beats panel depth 1 with
        // widget depth 50. A collider without a drawn widget counts as widget depth 0 and is
        // ordered by its own serial.
        const auto key = std::make_tuple(panel ? panel->Depth() : 0, drawn ? widget->Depth() : 0,
                                         drawn ? widget->Serial() : collider->Serial());
        // This cheap comparison comes before the walks up for clip and alpha, which are wasted on
        // a collider that would lose anyway.
        if (best && key < bestKey) {
            continue;
        }
        // A clipped or faded collider is passed over without touching best, so the finger reaches
        // what lies behind it.
        if (panel && (!panel->IsVisible(canvasPoint) || panel->FinalAlpha() <= VisibleAlpha)) {
            continue;
        }
        if (widget && widget->IsActiveAndEnabled() && widget->FinalAlpha() <= VisibleAlpha) {
            continue;
        }
        best = collider;
        bestKey = key;
    }
    return best;
}

glm::vec2 UiCamera::ScreenSize() const {
    const Backend& device = Services().Device;
    return {static_cast<float>(device.ScreenWidth()), static_cast<float>(device.ScreenHeight())};
}

GameObject* UiCamera::Raycast(const glm::vec2& screenPoint) const {
    BoxCollider2D* hit = HitTest(ScreenToCanvas(screenPoint, ScreenSize()));
    return hit ? hit->GetGameObject() : nullptr;
}

bool UiCamera::IsFirstTouchOverUi() const {
    const Input& input = Services().Input;
    return input.TouchCount() > 0 && IsOverUi(input.GetTouch(0).Position);
}

GameObject* UiCamera::PressedObject(int fingerId) const {
    for (const Press& press : m_presses) {
        if (press.FingerId == fingerId) {
            return press.Pressed.Get();
        }
    }
    return nullptr;
}

UiCamera::Press* UiCamera::Find(int fingerId) {
    for (Press& press : m_presses) {
        if (press.FingerId == fingerId) {
            return &press;
        }
    }
    return nullptr;
}

void UiCamera::Update() {
    const Input& input = Services().Input;
    for (int i = 0; i < input.TouchCount(); ++i) {
        const Touch& touch = input.GetTouch(i);
        Press* press = Find(touch.FingerId);
        switch (touch.Phase) {
        case TouchPhase::Began:
            // When a finger id begins again while its press is still held, the old press closes
            // without a click and frees its slot first.
            if (press) {
                End(*press, touch.Position, true);
            }
            Begin(touch.FingerId, touch.Position);
            break;
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            if (press) {
                Move(*press, touch.Position, touch.DeltaPosition);
            }
            break;
        case TouchPhase::Ended:
        case TouchPhase::Canceled:
            if (press) {
                // The last movement is applied before the end, so a finger that crosses the
                // threshold in its lifting frame drags and does not click.
                Move(*press, touch.Position, touch.DeltaPosition);
                End(*press, touch.Position, touch.Phase == TouchPhase::Canceled);
            }
            break;
        }
    }
}

void UiCamera::OnDisable() {
    for (Press& press : m_presses) {
        if (press.FingerId >= 0) {
            // Ended as canceled, so held objects get their release but no click; the position is
            // then not used.
            End(press, press.Start, true);
        }
    }
}

void UiCamera::Begin(int fingerId, const glm::vec2& position) {
    Press* press = Find(-1);
    if (!press) {
        return; // more fingers than anyone can use: the extra ones press nothing
    }
    // A touch that hits nothing still takes a slot, with no object or drag target, so sliding onto
    // a button later does not press it.
    GameObject* hit = Raycast(position);
    *press = Press{fingerId, hit, DragTargetOf(hit), position, false};
    ForEachReceiver(hit, [](PointerReceiver& r) { r.OnPointerDown(); });
    ForEachReceiver(press->Pressed.Get(), [](PointerReceiver& r) { r.OnPress(true); });
}

void UiCamera::Move(Press& press, const glm::vec2& position, const glm::vec2& delta) {
    const glm::vec2 screen = ScreenSize();
    const float scale = UiRoot::Scale(screen);
    glm::vec2 moved = delta;
    if (!press.Dragging) {
        // Measured from the start of the press, not per frame, so a slow slide adds up. The
        // threshold is in canvas units: at a scale of 2 it covers twice as many screen pixels as
        // at 1.
        if (glm::length(position - press.Start) <= DragThreshold * scale) {
            return;
        }
        press.Dragging = true;
        moved = position - press.Start; // the content catches up with the finger
    }
    if (moved != glm::vec2(0.0f)) {
        const glm::vec2 canvasDelta = moved / scale;
        ForEachReceiver(press.DragTarget.Get(), [&](PointerReceiver& r) {
            // The object was chosen because one of its receivers wants drags; the others on it
            // must not get them.
            if (r.WantsDrag()) {
                r.OnDrag(canvasDelta);
            }
        });
    }
}

void UiCamera::End(Press& press, const glm::vec2& position, bool canceled) {
    // The slot is emptied before the receivers run: if one of them disables this camera, OnDisable
    // would otherwise end the same press a second time.
    const Press ended = press;
    press = Press{};
    if (ended.Dragging) {
        ForEachReceiver(ended.DragTarget.Get(), [](PointerReceiver& r) {
            if (r.WantsDrag()) {
                r.OnDragEnd();
            }
        });
    }
    GameObject* pressed = ended.Pressed.Get();
    ForEachReceiver(pressed, [](PointerReceiver& r) { r.OnPointerUp(); });
    ForEachReceiver(pressed, [](PointerReceiver& r) { r.OnPress(false); });
    // The hit test runs again where the finger lifted: sliding off the object, or another collider
    // now on top, means no click.
    if (!canceled && !ended.Dragging && pressed && Raycast(position) == pressed) {
        ForEachReceiver(pressed, [](PointerReceiver& r) { r.OnClick(); });
    }
}

} // namespace engine
