#include "data/MissionIntDataGoal.h"

#include "data/RecordDataIntElement.h"
#include "data/SecurityPlayerPrefs.h"
#include "engine/assets/ContentError.h"

MissionIntDataGoal::MissionIntDataGoal(const MissionDataGoalConfig& config, int belongId, int index)
    : MissionDataGoal(config, belongId, index), m_goal(config.Goal),
      m_hasSave(SecurityPlayerPrefs::HasKey(m_saveKey)) {
    if (m_listenData == nullptr || m_listenData->ValueType != RecordDataValueType::IntValue) {
        throw engine::ContentError("mission " + std::to_string(belongId) + " goal " + std::to_string(index) +
                                   " watches '" + config.DataType + "', which is not of its value type");
    }
    m_listenStartValue = m_hasSave ? SecurityPlayerPrefs::GetInt(m_saveKey) : WatchedValue();
}

bool MissionIntDataGoal::CheckFinish() {
    return Reached(Moved(), m_goal);
}

void MissionIntDataGoal::RegisterListen() {
    m_listenStartValue = WatchedValue();
}

void MissionIntDataGoal::Save() {
    m_hasSave = true;
    SecurityPlayerPrefs::SetInt(m_saveKey, m_listenStartValue);
}

void MissionIntDataGoal::DelSaveDate() {
    if (m_hasSave) {
        SecurityPlayerPrefs::DeleteKey(m_saveKey);
    }
}

int MissionIntDataGoal::GetCurValue() {
    return Progress(Moved(), m_goal);
}

int MissionIntDataGoal::GetGoalValue() {
    return m_goal;
}

int MissionIntDataGoal::WatchedValue() const {
    return static_cast<const RecordDataIntElement*>(m_listenData)->Value();
}

std::int64_t MissionIntDataGoal::Moved() const {
    return static_cast<std::int64_t>(WatchedValue()) - m_listenStartValue;
}
