// A mission goal that watches one entry of an integer-list run-record element (or its sum,
// largest or smallest entry), counting from the value when counting began. The class
// factory creates it for data value type 1; its mission checks, saves and shows it.
#pragma once

#include "data/MissionDataGoal.h"

class MissionIntArrayDataGoal final : public MissionDataGoal {
public:
    // Counts from the stored start value when the goal's key exists, else from now. A
    // watched element of the other kind stops with an engine::ContentError.
    MissionIntArrayDataGoal(const MissionDataGoalConfig& config, int belongId, int index);

    bool CheckFinish() override;
    void RegisterListen() override;
    void Save() override;
    void DelSaveDate() override;
    int GetCurValue() override;
    int GetGoalValue() override;

private:
    int WatchedValue() const;
    std::int64_t Moved() const;

    int m_listenStartValue;
    int m_goal;
    bool m_hasSave;
};
