/*
 * Builds the three switches over their buttons and ticks them only while the layer is shown, so a
 * setting changed while it is hidden is looked at on the next shown tick.
 */
#include "ui/SettingUiLayer.h"

SettingUiLayer::SettingUiLayer(const UiLayerConfig& config) : TweenedUiLayer(config) {
    const engine::PartBinder parts = BindParts();
    m_soundButton = std::make_unique<SoundButton>(parts.At("SoundButton"));
    m_musicButton = std::make_unique<MusicButton>(parts.At("MusicButton"));
    m_qualityButton = std::make_unique<QualityButton>(parts.At("QualityButton"));
    parts.Check();
}

SettingUiLayer::~SettingUiLayer() = default;

void SettingUiLayer::Update() {
    if (!m_show) {
        return;
    }
    m_soundButton->Update();
    m_musicButton->Update();
    m_qualityButton->Update();
}
