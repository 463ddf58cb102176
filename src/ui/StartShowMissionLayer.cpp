/*
 * Builds one mission panel over its bound part and passes updates on to it only while the layer's
 * m_show is set.
 */
#include "ui/StartShowMissionLayer.h"

StartShowMissionLayer::StartShowMissionLayer(const UiLayerConfig& config) : TweenedUiLayer(config) {
    const engine::PartBinder parts = BindParts();
    m_missionPanel = std::make_unique<MissionPanel>(parts.At("MissionList"));
    parts.Check();
}

StartShowMissionLayer::~StartShowMissionLayer() = default;

void StartShowMissionLayer::Update() {
    if (m_show) {
        m_missionPanel->Update();
    }
}
