#include "ui/PauseUiLayer.h"

#include "engine/core/GameObject.h"
#include "ui/ButtonParts.h"

#include <stdexcept>

PauseUiLayer::PauseUiLayer(const UiLayerConfig& config) : TweenedUiLayer(config) {
    engine::GameObject* root = GetGameObject();
    engine::GameObject* handle = buttonparts::ChildOf(root, 4);
    if (!handle) {
        throw std::invalid_argument("PauseUiLayer: " + config.LayerPath + " has no steering panel (child 4)");
    }
    m_handleSwitchComponent = std::make_unique<HandleSwitchComponent>(*handle);
    if (engine::GameObject* music = root->FindChild("MusicButton")) {
        m_musicButton = std::make_unique<MusicButton>(*music);
    }
    if (engine::GameObject* sound = root->FindChild("SoundButton")) {
        m_soundButton = std::make_unique<SoundButton>(*sound);
    }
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
