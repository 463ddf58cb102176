// The pause screen (layer 8): resume, replay and home buttons, the music and sound
// switches ("MusicButton", "SoundButton", where the layout has them) and the steering
// choice ("HandleSwitch"). The run and
// tutorial controllers show it at a pause and hide it at the resume.
#pragma once

#include "ui/HandleSwitchComponent.h"
#include "ui/SettingSwitchButtons.h"
#include "ui/TweenedUiLayer.h"

#include <memory>

class PauseUiLayer final : public TweenedUiLayer {
public:
    // Binds the steering panel and the switches the layout has.
    explicit PauseUiLayer(const UiLayerConfig& config);
    ~PauseUiLayer() override;

    // While shown, the switches follow the settings.
    void Update() override;

    const HandleSwitchComponent& HandleSwitch() const { return *m_handleSwitchComponent; }

private:
    std::unique_ptr<HandleSwitchComponent> m_handleSwitchComponent;
    std::unique_ptr<MusicButton> m_musicButton;
    std::unique_ptr<SoundButton> m_soundButton;
};
