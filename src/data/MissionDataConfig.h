// The mission record's configuration asset: one row per mission, in id order (a mission's
// id is its position in the list), each with its life cycle, reward tier and goals. The
// mission record reads it when it loads.
#pragma once

#include "data/MissionDataGoal.h"
#include "data/MissionLifeCycle.h"

#include <vector>

namespace engine {
class FieldReader;
}

struct MissionDataConfigElement {
    // Not read: the row's position is the mission's id.
    int Id = 0;
    MissionLifeCycle LifeCycle = MissionLifeCycle::QuickGame;
    // The reward tier.
    int Rank = 0;
    std::vector<MissionDataGoalConfig> DataGoalList;
};

struct MissionDataConfig {
    // A missing or mistyped field stops with an engine::ContentError naming it.
    void Load(const engine::FieldReader& fields);

    std::vector<MissionDataConfigElement> ConfigElementList;
};
