/*
 * Supplies the counting goal with a value from an integer-list element.
 */
#include "data/MissionIntArrayDataGoal.h"

#include "data/RecordDataIntArrayElement.h"

MissionIntArrayDataGoal::MissionIntArrayDataGoal(const MissionDataGoalConfig& config, int belongId, int index)
    : MissionCountingGoal(config, belongId, index, RecordDataValueType::IntArrayValue) {
    StartCounting();
}

int MissionIntArrayDataGoal::WatchedValue() const {
    // The offset passes straight through, so −1 to −3 select the sum, largest or smallest.
    return static_cast<const RecordDataIntArrayElement*>(m_listenData)->GetValue(m_listenDataOffset);
}
