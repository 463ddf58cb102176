/*
 * Works on one transform, whose rest position is captured at construction. StartShake only resets
 * the counters and sets the flag; Update then draws a new offset each frame and ends through
 * QuickStopSharkCamera once the summed delta time reaches the configured duration. Offsets are
 * always added to the rest position, not to each other, so the transform cannot drift.
 */
#include "run/camera/ShakeCamera.h"

#include "engine/core/Transform.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"
#include "frame/config/CameraConfig.h"

namespace {

// A uniformly random point inside the unit sphere.
glm::vec3 InsideUnitSphere() {
    engine::Random& random = engine::Random::Get();
    // Points outside the sphere are drawn again instead of scaled inwards, which keeps the
    // distribution even.
    for (;;) {
        const glm::vec3 point(random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f),
                              random.Range(-1.0f, 1.0f));
        if (point.x * point.x + point.y * point.y + point.z * point.z <= 1.0f) {
            return point;
        }
    }
}

} // namespace

ShakeCamera::ShakeCamera(engine::Transform* transform, const CameraConfig& config)
    : m_shakeTime(config.ShakeTime), m_strong(config.ShakeStrong), m_weaken(config.ShakeWeaken),
      m_oriPosition(transform->LocalPosition()), m_transform(transform) {}

void ShakeCamera::StartShake() {
    m_hasShakeTime = 0.0f;
    m_shake = true;
    m_shakeFrame = 1;
}

void ShakeCamera::Update() {
    if (!m_shake) {
        return;
    }
    m_hasShakeTime += engine::Time::DeltaTime();
    ++m_shakeFrame;
    // StartShake sets the frame to 1 and it is raised before use, so a weaken of 0.5 divides the
    // first offset by 1 + 0.5 * 2 = 2 and the next by 2.5.
    const glm::vec3 v = InsideUnitSphere() * m_strong / (1.0f + m_weaken * static_cast<float>(m_shakeFrame));
    m_deltaPos = glm::vec3(0.0f, v.y, v.z);
    m_transform->SetLocalPosition(m_oriPosition + m_deltaPos);
    if (m_shakeTime <= m_hasShakeTime) {
        QuickStopSharkCamera();
    }
}

void ShakeCamera::QuickStopSharkCamera() {
    m_shake = false;
    m_deltaPos = glm::vec3(0.0f);
    m_transform->SetLocalPosition(m_oriPosition);
}
