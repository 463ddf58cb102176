// A camera rig that orbits a look-at point: the rig's object stands at the point, turned by
// its yaw and tilted down by its tilt, with the camera (a child object) at the rig's distance
// behind it. The target, distance and tilt are eased towards what the game last asked with
// the rig's damping; JumpTo skips the easing. Hub scripts drive it every frame.
#pragma once

#include "engine/core/Behaviour.h"

#include <glm/vec3.hpp>

namespace engine {

class Camera;
class FieldReader;

class OrbitCameraRig final : public Behaviour {
public:
    // "Target" [x, y, z], "Distance", "Tilt" and "Yaw" (degrees), "Damping" (seconds).
    void Load(const FieldReader& fields);

    void SetTarget(const glm::vec3& target) { m_target = target; }
    void SetDistance(float distance) { m_distance = distance; }
    void SetTilt(float degrees) { m_tilt = degrees; }
    // Places the rig at `target` with the distance and tilt asked, at once.
    void JumpTo(const glm::vec3& target);

    const glm::vec3& Target() const { return m_target; }
    float Distance() const { return m_distance; }
    float Tilt() const { return m_tilt; }
    // What the rig shows this frame, on its way to what was asked.
    const glm::vec3& CurrentTarget() const { return m_currentTarget; }
    float CurrentDistance() const { return m_currentDistance; }
    float CurrentTilt() const { return m_currentTilt; }

    // The camera of the rig's object or its children; null when it carries none.
    Camera* GetCamera() const;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    void Place();

    glm::vec3 m_target{0.0f};
    float m_distance = 10.0f;
    float m_tilt = 45.0f;
    float m_yaw = 0.0f;
    float m_damping = 0.25f;
    glm::vec3 m_currentTarget{0.0f};
    float m_currentDistance = 10.0f;
    float m_currentTilt = 45.0f;
};

} // namespace engine
