// What the integer and integer-list mission goals share: they count how far their
// watched run-record value has moved since counting began, and keep the start value under
// the goal's key. Each goal class says only how its watched value is read.
#pragma once

#include "data/MissionDataGoal.h"

class MissionCountingGoal : public MissionDataGoal {
public:
    bool CheckFinish() override;
    void RegisterListen() override;
    void Save() override;
    void DelSaveDate() override;
    int GetCurValue() override;
    int GetGoalValue() override;

protected:
    // A watched element of another kind than `kind` stops with an engine::ContentError.
    MissionCountingGoal(const MissionDataGoalConfig& config, int belongId, int index,
                        RecordDataValueType kind);
    // Counts from the stored start value when the goal's key exists, else from now; the
    // goal classes call it once they are built.
    void StartCounting();
    virtual int WatchedValue() const = 0;

private:
    std::int64_t Moved() const;

    int m_listenStartValue = 0;
    int m_goal;
    bool m_hasSave;
};
