/*
 * Measures progress as the watched value now minus a start value, and saves only that start under
 * the goal's key. With a start of 40 and a watched value of 55, a goal of 20 stands at 15.
 * RegisterListen moves the start to the present value, while the distance moved feeds both the
 * finish test and the shown progress.
 */
#include "data/MissionCountingGoal.h"

#include "data/RecordDataElement.h"
#include "data/SecurityPlayerPrefs.h"
#include "engine/assets/ContentError.h"

MissionCountingGoal::MissionCountingGoal(const MissionDataGoalConfig& config, int belongId, int index,
                                         RecordDataValueType kind)
    : MissionDataGoal(config, belongId, index), m_goal(config.Goal),
      m_hasSave(SecurityPlayerPrefs::HasKey(m_saveKey)) {
    if (m_listenData == nullptr || m_listenData->ValueType != kind) {
        throw engine::ContentError("mission " + std::to_string(belongId) + " goal " + std::to_string(index) +
                                   " watches '" + config.DataType + "', which is not of its value type");
    }
}

// Kept apart from the constructor because WatchedValue is pure virtual: the goal class's own
// version cannot be reached while this base is being built.
void MissionCountingGoal::StartCounting() {
    m_listenStartValue = m_hasSave ? SecurityPlayerPrefs::GetInt(m_saveKey) : WatchedValue();
}

bool MissionCountingGoal::CheckFinish() {
    return Reached(Moved(), m_goal);
}

void MissionCountingGoal::RegisterListen() {
    m_listenStartValue = WatchedValue();
}

void MissionCountingGoal::Save() {
    m_hasSave = true;
    SecurityPlayerPrefs::SetInt(m_saveKey, m_listenStartValue);
}

void MissionCountingGoal::DelSaveDate() {
    if (m_hasSave) {
        SecurityPlayerPrefs::DeleteKey(m_saveKey);
    }
}

int MissionCountingGoal::GetCurValue() {
    return Progress(Moved(), m_goal);
}

int MissionCountingGoal::GetGoalValue() {
    return m_goal;
}

std::int64_t MissionCountingGoal::Moved() const {
    // Widened before subtracting, as 2000000000 minus −2000000000 does not fit an int.
    return static_cast<std::int64_t>(WatchedValue()) - m_listenStartValue;
}
