#include "support/ScreenTaps.h"

#include "engine/Backend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/widgets/BoxCollider2D.h"
#include "engine/widgets/UiCamera.h"
#include "engine/widgets/UiRoot.h"

#include <vector>

namespace {

glm::vec2 ScreenSize(const engine::HeadlessBackend& device) {
    return {static_cast<float>(device.ScreenWidth()), static_cast<float>(device.ScreenHeight())};
}

bool IsWithin(const engine::GameObject* hit, const engine::GameObject* button) {
    return hit && (hit == button || hit->GetTransform().IsChildOf(&button->GetTransform()));
}

} // namespace

std::optional<glm::vec2> ButtonPoint(engine::Engine& engine, std::string_view button) {
    const engine::World& world = engine.GetWorld();
    const engine::UiCamera* camera = engine::UiCamera::Main(world);
    const engine::UiRoot* root = engine::UiRoot::Main(world);
    const auto* device = dynamic_cast<const engine::HeadlessBackend*>(&engine.Device());
    if (!camera || !root || !device) {
        return std::nullopt;
    }
    std::vector<engine::BoxCollider2D*> colliders;
    world.FindObjectsOfType(colliders);
    for (const engine::BoxCollider2D* collider : colliders) {
        const engine::GameObject* object = collider->GetGameObject();
        if (object->Name() != button || !collider->IsActiveAndEnabled()) {
            continue;
        }
        const glm::vec2 point = root->CanvasToScreen(collider->CanvasRect().Center(), ScreenSize(*device));
        if (IsWithin(camera->Raycast(point), object)) {
            return point;
        }
    }
    return std::nullopt;
}

bool TapButton(engine::Engine& engine, std::string_view button) {
    const std::optional<glm::vec2> point = ButtonPoint(engine, button);
    if (!point) {
        return false;
    }
    auto& device = dynamic_cast<engine::HeadlessBackend&>(engine.Device());
    device.QueueTouch(0, engine::TouchPhase::Began, *point);
    engine.Step();
    device.QueueTouch(0, engine::TouchPhase::Ended, *point);
    engine.Step();
    return true;
}

bool TapButtonWhenShown(engine::Engine& engine, std::string_view button, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (TapButton(engine, button)) {
            return true;
        }
        engine.Step();
    }
    return TapButton(engine, button);
}
