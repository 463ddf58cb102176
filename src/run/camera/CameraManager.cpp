#include "run/camera/CameraManager.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "run/camera/CameraEffect.h"
#include "run/camera/CameraState.h"
#include "run/camera/ShakeCamera.h"

CameraManager::CameraManager() = default;
CameraManager::~CameraManager() = default;

void CameraManager::Awake() {
    m_hasInit = false;
}

void CameraManager::Init() {
    m_hasInit = true;
}

void CameraManager::Update() {}

void CameraManager::Reset() {
    m_hasInit = false;
}

void CameraManager::UpdateTheme() {}

glm::vec3 CameraManager::WorldToScreenPoint(const glm::vec3& position) const {
    const engine::Camera* camera = m_renderCamera.Get();
    return camera ? camera->WorldToScreenPoint(position) : position;
}
