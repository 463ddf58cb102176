#include "run/camera/ShakeCamera.h"

#include "engine/core/Transform.h"
#include "frame/config/CameraConfig.h"

ShakeCamera::ShakeCamera(engine::Transform* transform, const CameraConfig& config)
    : m_shakeTime(config.ShakeTime), m_strong(config.ShakeStrong), m_weaken(config.ShakeWeaken),
      m_oriPosition(transform->LocalPosition()), m_transform(transform) {}

void ShakeCamera::StartShake() {
    m_hasShakeTime = 0.0f;
    m_shake = true;
    m_shakeFrame = 1;
}

void ShakeCamera::Update() {}

void ShakeCamera::QuickStopSharkCamera() {
    m_shake = false;
    m_deltaPos = glm::vec3(0.0f);
    m_transform->SetLocalPosition(m_oriPosition);
}
