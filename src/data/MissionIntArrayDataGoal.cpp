#include "data/MissionIntArrayDataGoal.h"

#include "data/RecordDataIntArrayElement.h"
#include "data/SecurityPlayerPrefs.h"
#include "engine/assets/ContentError.h"

MissionIntArrayDataGoal::MissionIntArrayDataGoal(const MissionDataGoalConfig& config, int belongId, int index)
    : MissionDataGoal(config, belongId, index), m_goal(config.Goal),
      m_hasSave(SecurityPlayerPrefs::HasKey(m_saveKey)) {
    if (m_listenData == nullptr || m_listenData->ValueType != RecordDataValueType::IntArrayValue) {
        throw engine::ContentError("mission " + std::to_string(belongId) + " goal " + std::to_string(index) +
                                   " watches '" + config.DataType + "', which is not of its value type");
    }
    m_listenStartValue = m_hasSave ? SecurityPlayerPrefs::GetInt(m_saveKey) : WatchedValue();
}

bool MissionIntArrayDataGoal::CheckFinish() {
    return Reached(Moved(), m_goal);
}

void MissionIntArrayDataGoal::RegisterListen() {
    m_listenStartValue = WatchedValue();
}

void MissionIntArrayDataGoal::Save() {
    m_hasSave = true;
    SecurityPlayerPrefs::SetInt(m_saveKey, m_listenStartValue);
}

void MissionIntArrayDataGoal::DelSaveDate() {
    if (m_hasSave) {
        SecurityPlayerPrefs::DeleteKey(m_saveKey);
    }
}

int MissionIntArrayDataGoal::GetCurValue() {
    return Progress(Moved(), m_goal);
}

int MissionIntArrayDataGoal::GetGoalValue() {
    return m_goal;
}

int MissionIntArrayDataGoal::WatchedValue() const {
    return static_cast<const RecordDataIntArrayElement*>(m_listenData)->GetValue(m_listenDataOffset);
}

std::int64_t MissionIntArrayDataGoal::Moved() const {
    return static_cast<std::int64_t>(WatchedValue()) - m_listenStartValue;
}
