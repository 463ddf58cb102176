// The run camera's shake: for a configured time it moves the shake transform by a random
// offset that weakens frame by frame, then puts it back at rest. CameraManager starts it
// on a hit and ticks it every frame.
#pragma once

#include "engine/core/Handle.h"

#include <glm/vec3.hpp>

namespace engine {
class Transform;
}
struct CameraConfig;

class ShakeCamera {
public:
    // The rest position is the transform's local position now.
    ShakeCamera(engine::Transform* transform, const CameraConfig& config);

    // Starts at full strength, also while shaking.
    void StartShake();
    void Update();
    // Stops at once and puts the transform back at rest.
    void QuickStopSharkCamera();

    bool IsShaking() const { return m_shake; }
    int ShakeFrame() const { return m_shakeFrame; }
    float HasShakeTime() const { return m_hasShakeTime; }

private:
    float m_shakeTime;
    float m_strong;
    float m_weaken;
    glm::vec3 m_deltaPos{0.0f};
    glm::vec3 m_oriPosition{0.0f};
    bool m_shake = false;
    int m_shakeFrame = 0;
    engine::Handle<engine::Transform> m_transform;
    float m_hasShakeTime = 0.0f;
};
