/*
 * Builds the pause screen's switches and ticks them while it is shown. The steering switch is
 * always built, the music and sound buttons only if the layout has them.
 */
#include "ui/PauseUiLayer.h"

PauseUiLayer::PauseUiLayer(const UiLayerConfig& config) : TweenedUiLayer(config) {
    const engine::PartBinder parts = BindParts();
    m_handleSwitchComponent = std::make_unique<HandleSwitchComponent>(parts.At("HandleSwitch"));
    // Looked up as optional first; a missing part leaves the pointer null, which Update checks.
    if (parts.Optional<engine::GameObject>("MusicButton")) {
        m_musicButton = std::make_unique<MusicButton>(parts.At("MusicButton"));
    }
    if (parts.Optional<engine::GameObject>("SoundButton")) {
        m_soundButton = std::make_unique<SoundButton>(parts.At("SoundButton"));
    }
    parts.Check();
}

PauseUiLayer::~PauseUiLayer() = default;

void PauseUiLayer::Update() {
    if (!m_show) {
        return;
    }
    m_handleSwitchComponent->Update();
    if (m_musicButton) {
        m_musicButton->Update();
    }
    if (m_soundButton) {
        m_soundButton->Update();
    }
}
