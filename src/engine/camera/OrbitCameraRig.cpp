/*
 * Eases a target, distance and tilt towards the values asked for and writes the result to two
 * transforms. Start and JumpTo set the current values outright, LateUpdate moves them closer each
 * frame, and both ways end in Place.
 */
#include "engine/camera/OrbitCameraRig.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"

#include <cmath>

namespace engine {

void OrbitCameraRig::Load(const FieldReader& fields) {
    m_target = fields.GetOr<glm::vec3>("Target", m_target);
    m_distance = fields.GetOr<float>("Distance", m_distance);
    m_tilt = fields.GetOr<float>("Tilt", m_tilt);
    m_yaw = fields.GetOr<float>("Yaw", m_yaw);
    m_damping = fields.GetOr<float>("Damping", m_damping);
    // Written as a negated test so that NaN is refused too.
    if (!(m_distance > 0.0f)) {
        fields.Fail("Distance", "must be above 0");
    }
    if (!(m_damping >= 0.0f)) {
        fields.Fail("Damping", "must not be negative");
    }
}

void OrbitCameraRig::JumpTo(const glm::vec3& target) {
    m_target = target;
    m_currentTarget = target;
    m_currentDistance = m_distance;
    m_currentTilt = m_tilt;
    Place();
}

Camera* OrbitCameraRig::GetCamera() const {
    return GetGameObject()->GetComponentInChildren<Camera>(true);
}

void OrbitCameraRig::Start() {
    JumpTo(m_target);
}

void OrbitCameraRig::LateUpdate() {
    // Exponential easing: the gap closes by the same share in equal times, whatever the frame rate.
    const float keep = m_damping > 0.0f ? std::exp(-Time::UnscaledDeltaTime() / m_damping) : 0.0f;
    // With a damping of 0.25 and a 0.25 s frame, keep is about 0.37, so a distance going from 10
    // to 20 reaches about 16.3.
    m_currentTarget = m_target + (m_currentTarget - m_target) * keep;
    m_currentDistance = m_distance + (m_currentDistance - m_distance) * keep;
    m_currentTilt = m_tilt + (m_currentTilt - m_tilt) * keep;
    Place();
}

void OrbitCameraRig::Place() {
    Transform& rig = GetGameObject()->GetTransform();
    rig.SetPosition(m_currentTarget);
    // Yaw has no eased copy and is applied as it stands.
    rig.SetEulerAngles({m_currentTilt, m_yaw, 0.0f});
    // A camera on the rig's own object is left alone, as the offset would overwrite the pose just
    // set.
    if (Camera* camera = GetCamera(); camera && camera->GetGameObject() != GetGameObject()) {
        Transform& eye = camera->GetGameObject()->GetTransform();
        eye.SetLocalPosition({0.0f, 0.0f, -m_currentDistance});
        eye.SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    }
}

} // namespace engine
