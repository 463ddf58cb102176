// The mission preview (layer 17) that the run shows when its start animation ends: the
// active missions with their progress and change buttons, and the start button that
// begins the run. The run controller shows and hides it.
#pragma once

#include "ui/MissionPanel.h"
#include "ui/TweenedUiLayer.h"

#include <memory>

class StartShowMissionLayer final : public TweenedUiLayer {
public:
    // Binds the mission list over "MissionList".
    explicit StartShowMissionLayer(const UiLayerConfig& config);
    ~StartShowMissionLayer() override;

    // While shown, the mission rows follow the active missions.
    void Update() override;

    MissionPanel* Missions() const { return m_missionPanel.get(); }

private:
    std::unique_ptr<MissionPanel> m_missionPanel;
};
