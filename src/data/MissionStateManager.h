// The mission state, ticked every frame by the state holder; the missions join with
// the player's data.
#pragma once

#include "frame/NormalObserver.h"

class MissionStateManager : public NormalObserver {
public:
    void Update() { ++m_updates; }
    void UpdateActivityMissionState() { ++m_activityUpdates; }
    int Updates() const { return m_updates; }
    int ActivityUpdates() const { return m_activityUpdates; }

private:
    int m_updates = 0;
    int m_activityUpdates = 0;
};
