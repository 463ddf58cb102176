/*
 * Steers a body after the pointer in two stages. Update samples the pointer once a frame, stores
 * the target and the drag flag, and stretches the flames; FixedUpdate turns the stored pair into a
 * velocity at each physics step. Awake must come first, as it finds the body and the flames.
 */
#include "frame/dev/PlayerController.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace {

// Nearer than this the body stops instead of trembling around the pointer.
constexpr float ArriveDistance = 0.05f;

} // namespace

void PlayerController::Load(const engine::FieldReader& fields) {
    Speed = fields.GetOr<float>("Speed", Speed);
    FlameTilt = fields.GetOr<float>("FlameTilt", FlameTilt);
    ReferenceScreen = fields.GetOr<glm::vec2>("ReferenceScreen", ReferenceScreen);
}

void PlayerController::Awake() {
    m_body = GetGameObject()->GetComponent<engine::Rigidbody>();
    std::vector<engine::ParticleSystem*> systems;
    GetGameObject()->GetComponentsInChildren(systems, true);
    m_flames.clear();
    for (engine::ParticleSystem* system : systems) {
        // The starting length is kept so that each frame scales from it and stretches don't build
        // up.
        m_flames.push_back({system, system->StartLifetime()});
    }
}

bool PlayerController::PointerTarget(glm::vec3& target, float& leadX) const {
    const engine::Input& input = engine::Input::Get();
    glm::vec2 pointer;
    // A touch takes precedence over the mouse, and a first touch that has just ended counts as no
    // drag.
    if (input.TouchCount() > 0) {
        const engine::Touch& touch = input.GetTouch(0);
        if (touch.Phase == engine::TouchPhase::Ended || touch.Phase == engine::TouchPhase::Canceled) {
            return false;
        }
        pointer = touch.Position;
    } else if (input.GetMouseButton(0)) {
        pointer = input.MousePosition();
    } else {
        return false;
    }
    const engine::Camera* camera = engine::Camera::Main(GetGameObject()->GetWorld());
    if (!camera) {
        return false;
    }
    const glm::vec3 position = GetTransform()->Position();
    const glm::vec3 forward = camera->GetTransform()->Forward();
    const engine::Ray ray = camera->ScreenPointToRay(pointer);
    const float facing = glm::dot(ray.Direction, forward);
    // Such a ray never meets the plane ahead of the camera; the test also keeps the division below
    // from dividing by zero.
    if (facing <= 0.0f) {
        return false;
    }
    // The body's depth along the camera's forward axis, divided by the ray's share of that axis:
    // depth 10 and facing 0.8 give 12.5 along the ray.
    target = ray.GetPoint(glm::dot(position - ray.Origin, forward) / facing);
    const glm::vec3 onScreen = camera->WorldToScreenPoint(position);
    // Scales pixels to the reference width: 100 pixels on a screen 960 wide count as 50 of 480.
    leadX = (pointer.x - onScreen.x) * ReferenceScreen.x / static_cast<float>(camera->PixelWidth());
    return true;
}

void PlayerController::Update() {
    float leadX = 0.0f;
    // Without a drag leadX stays 0, which brings the flames back to their starting length.
    m_dragging = PointerTarget(m_target, leadX);
    const float halfScreen = ReferenceScreen.x * 0.5f;
    // With the defaults, a lead of 120 is half of 240 and gives 1.25; the clamp keeps the factor
    // between 0.5 and 1.5.
    const float stretch = 1.0f + FlameTilt * std::clamp(leadX / halfScreen, -1.0f, 1.0f);
    for (const Flame& flame : m_flames) {
        flame.System->SetStartLifetime(flame.Length * stretch);
    }
}

void PlayerController::FixedUpdate() {
    const float step = static_cast<float>(engine::Time::FixedDeltaTime);
    if (m_body) {
        const glm::vec3 towards = m_target - GetTransform()->Position();
        const float distance = glm::length(towards);
        // The distance test also guards the division, and a zero velocity stops the body as soon
        // as the drag ends.
        m_body->SetVelocity(m_dragging && distance > ArriveDistance ? towards / distance * Speed
                                                                    : glm::vec3(0.0f));
    }
    GetTransform()->Translate(glm::vec3(step, 0.0f, 0.0f));
}
