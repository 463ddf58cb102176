// A mission goal that watches one entry of an integer-list run-record element (or its sum,
// largest or smallest entry), counting from the value when counting began. The class
// factory creates it for data value type 1; its mission checks, saves and shows it.
#pragma once

#include "data/MissionCountingGoal.h"

class MissionIntArrayDataGoal final : public MissionCountingGoal {
public:
    MissionIntArrayDataGoal(const MissionDataGoalConfig& config, int belongId, int index);

private:
    int WatchedValue() const override;
};
