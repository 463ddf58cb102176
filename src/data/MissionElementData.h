// One mission of the mission record: its id, reward tier, life cycle, state and goals in
// configuration order. The mission record drives it; the mission screens show its
// progress through the goal marked for the description.
#pragma once

#include "data/MissionDataConfig.h"
#include "data/MissionDataGoal.h"
#include "data/MissionState.h"

#include <memory>
#include <vector>

class MissionElementData {
public:
    // Creates the goals through the class factory with the mission id and goal index; a
    // goal the factory cannot make stops with an engine::ContentError, since every goal
    // counts.
    MissionElementData(const MissionDataConfigElement& config, int id);

    // Enters an active slot: counting begins on every goal.
    void RegisterListen();
    // A counting mission whose goals are all reached becomes scored.
    void UpdateState();
    // A counting whole-time mission keeps its start values; any other mission drops them.
    void Save();
    // The progress and the goal of the goal shown with the description.
    int GetCurGoalState() const;
    int GetGoal() const;

    int Id;
    int Rank;
    MissionLifeCycle LifeCycle;
    MissionState State = MissionState::UnShow;

private:
    std::vector<std::unique_ptr<MissionDataGoal>> m_goalArray;
    int m_showInDesGoalId = 0;
};
