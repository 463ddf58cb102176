// One goal of a mission: a run-record element to watch, a condition and a goal value,
// built from its configuration by the class factory as an integer goal (data value type
// 0) or an integer-list goal (1). The mission element checks, saves and shows it.
#pragma once

#include "data/MissionGoalCondition.h"
#include "data/RecordDataValueType.h"
#include "frame/types/RecordDataType.h"

#include <cstdint>
#include <string>

class RecordDataElement;

struct MissionDataGoalConfig {
    // 0 the watched element is an integer, 1 an integer list; another value makes no goal.
    int DataValueType = 0;
    // The name of the watched run-record element.
    std::string DataType;
    // For a list: the entry index, or -1 the sum, -2 the largest, -3 the smallest entry.
    int Offset = 0;
    MissionGoalCondition Condition = MissionGoalCondition::More;
    int Goal = 0;
    // This goal's progress is the one shown with the mission's description.
    bool ShowInDes = false;
};

class MissionDataGoal {
public:
    // Finds the watched element in the run records of the data manager, which must exist.
    // A name that is no run-record element stops with an engine::ContentError.
    MissionDataGoal(const MissionDataGoalConfig& config, int belongId, int index);
    virtual ~MissionDataGoal() = default;
    MissionDataGoal(const MissionDataGoal&) = delete;
    MissionDataGoal& operator=(const MissionDataGoal&) = delete;

    // Whether the watched value has moved by the goal since counting began.
    virtual bool CheckFinish() = 0;
    // Counting begins again from the current value.
    virtual void RegisterListen() = 0;
    // Writes the start value under the goal's key.
    virtual void Save() = 0;
    // Deletes the goal's key when it was written.
    virtual void DelSaveDate() = 0;
    // The progress so far, capped at the goal.
    virtual int GetCurValue() = 0;
    virtual int GetGoalValue() = 0;

    bool ShowInDescribe;

protected:
    // The condition applied to how far the watched value moved (in 64 bits, so that no
    // difference overflows), and the shown progress.
    bool Reached(std::int64_t moved, int goal) const;
    int Progress(std::int64_t moved, int goal) const;

    RecordDataType m_dataType;
    RecordDataValueType m_dataValueType;
    MissionGoalCondition m_condition;
    RecordDataElement* m_listenData;
    int m_listenDataOffset;
    std::string m_saveKey;
};
