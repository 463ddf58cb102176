#include "ui/StartShowMissionLayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"

StartShowMissionLayer::StartShowMissionLayer(const UiLayerConfig& config) : TweenedUiLayer(config) {
    const engine::GameObject* object = GetGameObject();
    if (!object || object->GetTransform().ChildCount() < 3) {
        engine::Log::Error("StartShowMissionLayer: " + config.LayerPath + " has no mission list (child 2)");
        return;
    }
    m_missionPanel = std::make_unique<MissionPanel>(*object->GetTransform().GetChild(2));
}

StartShowMissionLayer::~StartShowMissionLayer() = default;

void StartShowMissionLayer::Update() {
    if (m_show && m_missionPanel) {
        m_missionPanel->Update();
    }
}
