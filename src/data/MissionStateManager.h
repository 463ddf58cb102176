// The mission state of the global state holder: the state holder ticks it every frame
// and, in the run and tutorial scenes, lets it check the active missions; the run's score
// step settles the missions through it, and the hub and run controllers change missions.
#pragma once

#include "frame/observers/NormalObserver.h"

class MissionData;

class MissionStateManager : public NormalObserver {
public:
    // Every frame in every scene; the missions need nothing here.
    void Update() { ++m_updates; }
    // Every frame of a run: active missions whose goals are reached become scored.
    void UpdateActivityMissionState();
    // At the run end: lists and refills the scored missions, then marks them finished.
    void OnMissionScoreFinish();
    // At the run end, after the score: quick missions start counting again.
    void OnMissionUnScoreReset();
    void ReplaceMission(int index);
    // The player pays the mission change price to change the mission of an active slot:
    // when the coins exceed the price (the price alone is not enough) and there is a mission to bring in, the
    // coins are taken, the mission changed, and the run records and the mission record saved in the same
    // frame. Returns whether the change was bought.
    bool PayReplaceMission(int index);

    // How often the state holder ticked the mission state, and checked it in a run.
    int Updates() const { return m_updates; }
    int ActivityUpdates() const { return m_activityUpdates; }

private:
    // The mission record of the data manager; null before it is created.
    static MissionData* Missions();

    int m_updates = 0;
    int m_activityUpdates = 0;
};
