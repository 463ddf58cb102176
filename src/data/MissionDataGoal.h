// One goal of a mission, built from its configuration by the class factory: an integer
// goal (data value type 0) or an integer-list goal (1).
#pragma once

struct MissionDataGoalConfig {
    int DataValueType = 0;
};

class MissionDataGoal {
public:
    MissionDataGoal(const MissionDataGoalConfig& config, int belongId, int index)
        : m_config(config), m_belongId(belongId), m_index(index) {}
    virtual ~MissionDataGoal() = default;

protected:
    MissionDataGoalConfig m_config;
    int m_belongId;
    int m_index;
};
