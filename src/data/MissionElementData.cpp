/*
 * Builds a mission's goals from its configuration and drives them as one unit: counting starts on
 * all of them together, and one check moves the mission from Listening to Score. Saving depends on
 * both life cycle and state, so the state must be settled before Save is called. The constructor
 * refuses a mission without goals, and the check and the two progress getters rely on that.
 */
#include "data/MissionElementData.h"

#include "engine/assets/ContentError.h"
#include "frame/ClassFactory.h"

#include <algorithm>
#include <string>

MissionElementData::MissionElementData(const MissionDataConfigElement& config, int id)
    : Id(id), Rank(config.Rank), LifeCycle(config.LifeCycle) {
    for (std::size_t index = 0; index < config.DataGoalList.size(); ++index) {
        const MissionDataGoalConfig& goalConfig = config.DataGoalList[index];
        std::unique_ptr<MissionDataGoal> goal =
            ClassFactory::CreateMissionGoalFactory(goalConfig, id, static_cast<int>(index));
        if (!goal) {
            throw engine::ContentError("mission " + std::to_string(id) + " goal " + std::to_string(index) +
                                       " has no goal class for data value type " +
                                       std::to_string(goalConfig.DataValueType));
        }
        // If several goals are marked, the last one is shown; if none is, index 0 stays.
        if (goal->ShowInDescribe) {
            m_showInDesGoalId = static_cast<int>(index);
        }
        m_goalArray.push_back(std::move(goal));
    }
    if (m_goalArray.empty()) {
        throw engine::ContentError("mission " + std::to_string(id) + " has no goal");
    }
}

void MissionElementData::RegisterListen() {
    State = MissionState::Listening;
    for (const auto& goal : m_goalArray) {
        goal->RegisterListen();
    }
}

void MissionElementData::UpdateState() {
    if (State != MissionState::Listening) {
        return;
    }
    // Stops at the first goal not reached, so a later goal's CheckFinish may not run on a given
    // call.
    if (std::all_of(m_goalArray.begin(), m_goalArray.end(),
                    [](const auto& goal) { return goal->CheckFinish(); })) {
        State = MissionState::Score;
    }
}

void MissionElementData::Save() {
    // Once the mission is scored, its start values have no further use and their keys are deleted.
    const bool keep = LifeCycle == MissionLifeCycle::WholeTime && State == MissionState::Listening;
    for (const auto& goal : m_goalArray) {
        if (keep) {
            goal->Save();
        } else {
            goal->DelSaveDate();
        }
    }
}

int MissionElementData::GetCurGoalState() const {
    return m_goalArray[static_cast<std::size_t>(m_showInDesGoalId)]->GetCurValue();
}

int MissionElementData::GetGoal() const {
    return m_goalArray[static_cast<std::size_t>(m_showInDesGoalId)]->GetGoalValue();
}
