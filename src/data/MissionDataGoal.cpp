/*
 * Ties a mission goal to the run-record value it watches and judges how far that value has moved.
 * The constructor resolves the configured name, fetches the record element and builds the save
 * key; Reached and Progress then work on the distance a goal class passes in. The run record must
 * exist before a goal is built, because the constructor reaches it through the data manager.
 */
#include "data/MissionDataGoal.h"

#include "data/DataManager.h"
#include "data/RecordData.h"
#include "engine/assets/ContentError.h"
#include "frame/GlobalStringConst.h"

#include <algorithm>
#include <climits>

namespace {

RecordDataType WatchedType(const MissionDataGoalConfig& config, int belongId) {
    const auto found = GlobalStringConst::RecordDataTypeDic.find(config.DataType);
    if (found == GlobalStringConst::RecordDataTypeDic.end()) {
        throw engine::ContentError("mission " + std::to_string(belongId) + " watches '" + config.DataType +
                                   "', which is no run record");
    }
    return found->second;
}

} // namespace

// Members are initialised in declaration order, so m_dataType must stay declared ahead of
// m_listenData, which is looked up by it. Goal 0 of mission 12 gets the key Mission12Goal0.
MissionDataGoal::MissionDataGoal(const MissionDataGoalConfig& config, int belongId, int index)
    : ShowInDescribe(config.ShowInDes), m_dataType(WatchedType(config, belongId)),
      m_dataValueType(static_cast<RecordDataValueType>(config.DataValueType)), m_condition(config.Condition),
      m_listenData(DataManager::Instance()->GetRecordData()->GetDataElement(m_dataType)),
      m_listenDataOffset(config.Offset),
      m_saveKey("Mission" + std::to_string(belongId) + "Goal" + std::to_string(index)) {}

bool MissionDataGoal::Reached(std::int64_t moved, int goal) const {
    return m_condition == MissionGoalCondition::More ? moved >= goal : moved <= goal;
}

int MissionDataGoal::Progress(std::int64_t moved, int goal) const {
    // The figure stops at the goal once that is reached: for a goal of 100, More shows 120 as 100,
    // while Less shows 80 as 100 and 130 as 130.
    const std::int64_t shown = m_condition == MissionGoalCondition::More
                                   ? std::min<std::int64_t>(moved, goal)
                                   : std::max<std::int64_t>(moved, goal);
    return static_cast<int>(std::clamp<std::int64_t>(shown, INT_MIN, INT_MAX));
}
