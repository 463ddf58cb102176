// The hub camera, made when the hub driver starts and ticked every frame while the hub
// runs: it answers the screen position of an island's view target and keeps the point the
// whole-hub view pans to. The views' distances, tilts and targets come with the hub's world.
#pragma once

#include "hub/EduCameraConfig.h"

#include <glm/vec3.hpp>

namespace engine {
class Camera;
}

class EduCameraManager {
public:
    // The camera is the one the config's CameraController carries.
    explicit EduCameraManager(const EduCameraConfig& config);

    void Update() {}
    // In the whole-hub view only: the pan's target is the rest point moved by `offset`.
    void UpdateCameraTargetPosition(const glm::vec3& offset);
    // The pan's end: the point reached becomes the rest point.
    void ResetOriPosition();
    // The screen point of island `islandIndex`'s view target (entry 6 + index).
    glm::vec3 GetScreenPosition(int islandIndex) const;

    engine::Camera* Camera() const { return m_camera; }

private:
    EduCameraConfig m_config;
    engine::Camera* m_camera = nullptr;
    glm::vec3 m_oriPosition{0.0f};
    glm::vec3 m_targetPosition{0.0f};
};
