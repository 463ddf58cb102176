// A mission goal that watches an integer run-record element (a total or a best), counting
// from the value when counting began. The class factory creates it for data value type 0;
// its mission checks, saves and shows it.
#pragma once

#include "data/MissionCountingGoal.h"

class MissionIntDataGoal final : public MissionCountingGoal {
public:
    MissionIntDataGoal(const MissionDataGoalConfig& config, int belongId, int index);

private:
    int WatchedValue() const override;
};
