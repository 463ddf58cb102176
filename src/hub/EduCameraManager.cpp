#include "hub/EduCameraManager.h"

#include "engine/assets/ContentError.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "frame/context/EduStateManager.h"
#include "frame/context/GameContext.h"

#include <string>

EduCameraManager::EduCameraManager(const EduCameraConfig& config) : m_config(config) {
    m_camera = m_config.CameraController->GetGameObject()->GetComponentInChildren<engine::Camera>(true);
    if (!m_camera) {
        throw engine::ContentError("the hub's CameraController '" + m_config.CameraControllerPath +
                                   "' carries no camera");
    }
}

void EduCameraManager::UpdateCameraTargetPosition(const glm::vec3& offset) {
    if (GameContext::Current().Get<EduStateManager>().State == EduState::Level0) {
        m_targetPosition = m_oriPosition + offset;
    }
}

void EduCameraManager::ResetOriPosition() {
    m_oriPosition = m_targetPosition;
}

glm::vec3 EduCameraManager::GetScreenPosition(int islandIndex) const {
    const engine::Transform* target = m_config.ThemeTargetPositionList.at(
        static_cast<std::size_t>(EduCameraConfig::Level1Slot + islandIndex));
    engine::Log::Info("GetScreenPosition " + std::to_string(islandIndex) + " " +
                      target->GetGameObject()->Name());
    return m_camera->WorldToScreenPoint(target->Position());
}
