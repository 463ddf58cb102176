// The tutorial's first score (layer 15): the first friend found, the coins the tutorial
// pays, and the button home. The tutorial controller shows and hides it.
#pragma once

#include "engine/core/Handle.h"
#include "ui/ScoreNewCharacterPanelElement.h"
#include "ui/TweenedUiLayer.h"

#include <memory>

class AutoCreateDynamicLabel;

class FirstScoreUiLayer final : public TweenedUiLayer {
public:
    // Binds the reward (the dynamic label "Reward") and the character ("Character").
    explicit FirstScoreUiLayer(const UiLayerConfig& config);
    ~FirstScoreUiLayer() override;

    const ScoreNewCharacterPanelElement* Character() const { return m_saveCharacterPanel.get(); }

private:
    // The tutorial's first character and its reward.
    void OnShow() override;

    std::unique_ptr<ScoreNewCharacterPanelElement> m_saveCharacterPanel;
    engine::Handle<AutoCreateDynamicLabel> m_achieveLabel;
};
