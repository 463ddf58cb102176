// The settings pop-up of the hub (layer 3): the music, sound and quality switches
// ("MusicButton", "SoundButton", "QualityButton"), and buttons that only post their messages
// (language, game service, contact, close). The hub controller shows and hides it.
#pragma once

#include "ui/SettingSwitchButtons.h"
#include "ui/TweenedUiLayer.h"

#include <memory>

class SettingUiLayer final : public TweenedUiLayer {
public:
    explicit SettingUiLayer(const UiLayerConfig& config);
    ~SettingUiLayer() override;

    // While shown, each switch follows its setting.
    void Update() override;

private:
    std::unique_ptr<SoundButton> m_soundButton;
    std::unique_ptr<MusicButton> m_musicButton;
    std::unique_ptr<QualityButton> m_qualityButton;
};
