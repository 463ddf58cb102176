/*
 * Supplies the counting goal with the value of an integer element.
 */
#include "data/MissionIntDataGoal.h"

#include "data/RecordDataIntElement.h"

MissionIntDataGoal::MissionIntDataGoal(const MissionDataGoalConfig& config, int belongId, int index)
    : MissionCountingGoal(config, belongId, index, RecordDataValueType::IntValue) {
    // Started here because a base constructor cannot reach this class's WatchedValue override.
    StartCounting();
}

int MissionIntDataGoal::WatchedValue() const {
    return static_cast<const RecordDataIntElement*>(m_listenData)->Value();
}
