// Run manager 5: drives the run scene's camera rig (travel at the leader's speed, zoom per
// queue runner, sideways follow, forward slide, shake, speed lines, the island's camera).
// Ticked by MainManager; reached as MainManager::Find()->Camera.
#pragma once

#include "engine/core/Handle.h"
#include "frame/config/CameraConfig.h"
#include "run/BaseManager.h"

#include <array>
#include <glm/vec3.hpp>
#include <memory>

namespace engine {
class Camera;
class GameObject;
class ParticleSystem;
class Transform;
} // namespace engine

class CameraEffect;
class CameraParentMoveEventArgs;
class CameraState;
class ShakeCamera;
class UpdateCameraControllerSpeedEventArgs;

class CameraManager final : public BaseManager {
public:
    static constexpr int ThemeCameraCount = 8;

    // Finds the rig in the current scene and activates the camera of the running island. A
    // scene without the whole rig logs one line and leaves the manager idle.
    CameraManager();
    ~CameraManager() override;

    void Awake() override;
    void Init() override;
    void Update() override;
    void Reset() override;

    // The end of a theme change: hands the forward offset to the rig and switches to the
    // new theme's camera.
    void UpdateTheme();
    // The screen point of a world position through the active theme camera.
    glm::vec3 WorldToScreenPoint(const glm::vec3& position) const;

    engine::Handle<engine::Transform> Controller;
    engine::Handle<engine::Transform> MainParent;
    engine::Handle<engine::Transform> Main;
    engine::Handle<engine::Transform> Ui;
    std::unique_ptr<::ShakeCamera> Shake;
    std::unique_ptr<CameraEffect> Effect;
    engine::Handle<engine::Transform> ReferUfo;

private:
    // Takes the rig pieces under the controller; false, with a log line naming the first
    // piece missing.
    bool FindRig(engine::Transform* controller);
    void ActivateThemeCamera();
    void AddHandlers();
    void RemoveHandlers();

    void CameraAway();
    void CameraNear();
    void CameraParentMove(CameraParentMoveEventArgs& e);
    void UpdateCameraControllerSpeed(UpdateCameraControllerSpeedEventArgs& e);
    void ShakeCamera();

    void UpdateCameraParentState();
    void UpdateCameraState();
    void UpdateCamera();
    // Main's local x moved, if need be, to within reach of the leader's sideways position.
    float KeepLeaderInView(float localX) const;
    void UpdateEffect();

    bool m_hasRig = false;
    CameraConfig m_conifg;
    std::unique_ptr<CameraState> m_state;
    engine::Handle<engine::ParticleSystem> m_speedUpEffectLeft;
    engine::Handle<engine::ParticleSystem> m_speedUpEffectRight;
    engine::Handle<engine::GameObject> m_shadowController;
    std::array<engine::Handle<engine::GameObject>, ThemeCameraCount> m_cameraArray;
    engine::Handle<engine::Camera> m_renderCamera;
};
