// The hub camera, made when the hub driver starts and ticked every frame while the hub
// runs: it picks the look-at point, distance and tilt of the orbit rig from the hub's view
// and the party's stage, smooths the whole-hub view's pan towards where the swipe asks and
// re-centres it on the start island whenever the whole hub shows again. It also answers
// the screen position of an island's view target.
#pragma once

#include "frame/types/EduState.h"
#include "frame/types/PartyState.h"
#include "hub/EduCameraConfig.h"

#include <glm/vec3.hpp>

namespace engine {
class Camera;
class OrbitCameraRig;
class Transform;
} // namespace engine

class EduCameraManager {
public:
    // Seconds the whole-hub view's pivot takes to follow a pan.
    static constexpr float PivotSmoothTime = 0.3f;

    // Puts the whole-hub pivot on the selected island and the rig, at once, on the
    // LevelPrepare view. The rig and its camera are the config's CameraController's.
    explicit EduCameraManager(const EduCameraConfig& config);

    // The pivot's smoothing step, the party view for the party's stage, then the view's
    // distance, tilt and target handed to the rig.
    void Update();
    void UpdateCameraPosition();
    // In the whole-hub view only: the pan's target is the rest point moved by `offset`.
    void UpdateCameraTargetPosition(const glm::vec3& offset);
    // The pan's end: the point reached becomes the rest point.
    void ResetOriPosition();
    // The screen point of island `islandIndex`'s view target (entry 6 + index).
    glm::vec3 GetScreenPosition(int islandIndex) const;

    engine::Camera* Camera() const { return m_camera; }

private:
    engine::Transform& Slot(int index) const;
    // The whole-hub pivot, its rest point and its pan target on the start island, at rest.
    void Recentre();

    EduCameraConfig m_config;
    engine::OrbitCameraRig* m_rig = nullptr;
    engine::Camera* m_camera = nullptr;
    engine::Transform* m_targetTransform = nullptr;
    ::PartyState m_partyState = ::PartyState::Prepare;
    float m_partyDistance = 0.0f;
    float m_partyTilt = 0.0f;
    glm::vec3 m_oriPosition{0.0f};
    glm::vec3 m_targetPosition{0.0f};
    glm::vec3 m_verty{0.0f};
    EduState m_lastFrameState = EduState::LevelPrepare;
};
