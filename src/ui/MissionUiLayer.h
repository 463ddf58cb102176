// The mission pop-up of the hub (layer 6): the active missions with their progress and
// change buttons ("MissionList"), and its close button. The hub controller shows and hides it.
#pragma once

#include "ui/MissionPanel.h"
#include "ui/TweenedUiLayer.h"

#include <memory>

class MissionUiLayer final : public TweenedUiLayer {
public:
    explicit MissionUiLayer(const UiLayerConfig& config);
    ~MissionUiLayer() override;

    // While shown, the rows follow the active missions.
    void Update() override;

private:
    std::unique_ptr<MissionPanel> m_missionPanel;
};
