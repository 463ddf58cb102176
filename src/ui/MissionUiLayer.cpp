/*
 * Wraps the mission list in a pop-up layer and passes ticks on to it while the layer is shown.
 */
#include "ui/MissionUiLayer.h"

MissionUiLayer::MissionUiLayer(const UiLayerConfig& config) : TweenedUiLayer(config) {
    const engine::PartBinder parts = BindParts();
    m_missionPanel = std::make_unique<MissionPanel>(parts.At("MissionList"));
    parts.Check();
}

MissionUiLayer::~MissionUiLayer() = default;

void MissionUiLayer::Update() {
    if (m_show) {
        m_missionPanel->Update();
    }
}
