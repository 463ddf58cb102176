/*
 * Builds one MissionItem for each row of the list and on every Update gives row i the id of the
 * mission in slot i.
 */
#include "ui/MissionPanel.h"

#include "data/DataManager.h"
#include "data/MissionData.h"
#include "engine/core/Transform.h"
#include "engine/widgets/PartBinder.h"
#include "frame/config/GameGlobalConfig.h"

MissionPanel::MissionPanel(const engine::PartScope& list)
    : m_baseTransform(list.Require<engine::Transform>("")) {
    const int slots = GameGlobalConfig::Instance()->GlobalMissionConfig.MaxActivityNumber;
    const std::vector<engine::PartScope> rows = list.Rows("", slots);
    m_missionItemArray.reserve(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The index is both the slot the row reads in Update and the number its change button
        // posts.
        m_missionItemArray.push_back(std::make_unique<MissionItem>(rows[i], static_cast<int>(i)));
    }
}

void MissionPanel::Update() {
    const MissionData& missions = *DataManager::Instance()->GetMissionData();
    for (std::size_t i = 0; i < m_missionItemArray.size(); ++i) {
        m_missionItemArray[i]->Update(missions.GetActivityMissionElementId(static_cast<int>(i)));
    }
}
