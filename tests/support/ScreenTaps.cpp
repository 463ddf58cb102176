/*
 * Turns screen points and button names into finger events for the engine's device and steps frames
 * so the game reads them. Both ButtonPoint overloads go through HitPoint, which gives a point only
 * when the UI camera's raycast confirms it, and TapButton hands that optional point to TapAt. Taps
 * and drags are built from Touch, which queues one event and steps one frame, so no two phases
 * share a frame. QueueFinger steps nothing and leaves the frame to its caller.
 */
#include "support/ScreenTaps.h"

#include "engine/Backend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/widgets/BoxCollider2D.h"
#include "engine/widgets/UiCamera.h"
#include "engine/widgets/UiRoot.h"

#include <SDL.h>
#include <vector>

namespace {

// The touch screen a window's finger is reported on (any device but SDL's mouse).
constexpr SDL_TouchID WindowTouchDevice = 1;

glm::vec2 ScreenSize(const engine::Backend& device) {
    return {static_cast<float>(device.ScreenWidth()), static_cast<float>(device.ScreenHeight())};
}

// The raycast may return a child of the button instead of the button itself, so both count. A null
// hit means nothing was struck and is ruled out before it is dereferenced.
bool IsWithin(const engine::GameObject* hit, const engine::GameObject* button) {
    return hit && (hit == button || hit->GetTransform().IsChildOf(&button->GetTransform()));
}

// The middle of the collider's hit area when the UI camera's hit test there lands on it.
std::optional<glm::vec2> HitPoint(engine::Engine& engine, const engine::BoxCollider2D& collider) {
    const engine::World& world = engine.GetWorld();
    const engine::UiCamera* camera = engine::UiCamera::Main(world);
    const engine::UiRoot* root = engine::UiRoot::Main(world);
    if (!camera || !root || !collider.IsActiveAndEnabled()) {
        return std::nullopt;
    }
    // The centre is in canvas units while the raycast takes screen pixels, so it is converted with
    // the device's present size.
    const glm::vec2 point = root->CanvasToScreen(collider.CanvasRect().Center(), ScreenSize(engine.Device()));
    if (IsWithin(camera->Raycast(point), collider.GetGameObject())) {
        return point;
    }
    return std::nullopt;
}

bool TapAt(engine::Engine& engine, const std::optional<glm::vec2>& point) {
    if (!point) {
        return false;
    }
    TapScreen(engine, *point);
    return true;
}

void Touch(engine::Engine& engine, engine::TouchPhase phase, glm::vec2 at) {
    QueueFinger(engine, phase, at);
    engine.Step();
}

} // namespace

void QueueFinger(engine::Engine& engine, engine::TouchPhase phase, glm::vec2 at) {
    if (auto* headless = dynamic_cast<engine::HeadlessBackend*>(&engine.Device())) {
        headless->QueueTouch(0, phase, at);
        return;
    }
    // A window hears the finger from the window system, as a touch screen reports it: y from
    // the top, both as parts of the screen.
    SDL_Event event{};
    // Any phase other than Began and Ended is sent as motion.
    event.type = phase == engine::TouchPhase::Began   ? SDL_FINGERDOWN
                 : phase == engine::TouchPhase::Ended ? SDL_FINGERUP
                                                      : SDL_FINGERMOTION;
    event.tfinger.touchId = WindowTouchDevice;
    event.tfinger.fingerId = 0;
    event.tfinger.x = at.x / static_cast<float>(engine.Device().ScreenWidth());
    // Flips and scales y: on a screen 960 high, 240 from the bottom becomes 1 - 0.25 = 0.75 from
    // the top.
    event.tfinger.y = 1.0f - at.y / static_cast<float>(engine.Device().ScreenHeight());
    event.tfinger.pressure = 1.0f;
    SDL_PushEvent(&event);
}

void TapScreen(engine::Engine& engine, glm::vec2 at) {
    Touch(engine, engine::TouchPhase::Began, at);
    Touch(engine, engine::TouchPhase::Ended, at);
}

void DragScreen(engine::Engine& engine, glm::vec2 from, glm::vec2 to, int steps, int restFrames) {
    Touch(engine, engine::TouchPhase::Began, from);
    // Counting from 1 makes the first move leave `from` and the last land on `to`: 4 steps stop at
    // 0.25, 0.5, 0.75 and 1 of the way. With 0 steps the loop is skipped, so nothing is divided by
    // zero.
    for (int step = 1; step <= steps; ++step) {
        Touch(engine, engine::TouchPhase::Moved,
              from + (to - from) * (static_cast<float>(step) / static_cast<float>(steps)));
    }
    for (int frame = 0; frame < restFrames; ++frame) {
        Touch(engine, engine::TouchPhase::Moved, to);
    }
    Touch(engine, engine::TouchPhase::Ended, to);
}

std::optional<glm::vec2> ButtonPoint(engine::Engine& engine, std::string_view button) {
    std::vector<engine::BoxCollider2D*> colliders;
    engine.GetWorld().FindObjectsOfType(colliders);
    for (const engine::BoxCollider2D* collider : colliders) {
        if (collider->GetGameObject()->Name() != button) {
            continue;
        }
        // A hidden or covered object does not end the search, as another of the same name may
        // still be hit.
        if (const std::optional<glm::vec2> point = HitPoint(engine, *collider)) {
            return point;
        }
    }
    return std::nullopt;
}

std::optional<glm::vec2> ButtonPoint(engine::Engine& engine, const engine::GameObject& button) {
    const engine::BoxCollider2D* collider = button.GetComponent<engine::BoxCollider2D>();
    return collider ? HitPoint(engine, *collider) : std::nullopt;
}

bool TapButton(engine::Engine& engine, std::string_view button) {
    return TapAt(engine, ButtonPoint(engine, button));
}

bool TapButton(engine::Engine& engine, const engine::GameObject& button) {
    return TapAt(engine, ButtonPoint(engine, button));
}

bool TapButtonWhenShown(engine::Engine& engine, std::string_view button, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (TapButton(engine, button)) {
            return true;
        }
        engine.Step();
    }
    // One more try after the last step, so the frame it produced is looked at too; with
    // `maxFrames` 0 this is the only try.
    return TapButton(engine, button);
}
