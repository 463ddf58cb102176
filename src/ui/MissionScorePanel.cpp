/*
 * Spreads the run's scored missions over a fixed set of rows, made once from the configured slot
 * count. Each tick hands row i the id of slot i, and a negative id hides that row.
 */
#include "ui/MissionScorePanel.h"

#include "data/DataManager.h"
#include "data/MissionData.h"
#include "engine/widgets/PartBinder.h"
#include "frame/config/GameGlobalConfig.h"

MissionScorePanel::MissionScorePanel(const engine::PartScope& panel) {
    const int slots = GameGlobalConfig::Instance()->GlobalMissionConfig.MaxActivityNumber;
    const std::vector<engine::PartScope> rows = panel.Rows("", slots);
    m_items.reserve(rows.size());
    for (const engine::PartScope& row : rows) {
        m_items.push_back(std::make_unique<MissionScoreItem>(row));
    }
}

// Ids are asked for afresh on each tick; the rows themselves skip unchanged ones.
void MissionScorePanel::Update() {
    const MissionData& missions = *DataManager::Instance()->GetMissionData();
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        m_items[i]->Update(missions.GetScoreMissionElementId(static_cast<int>(i)));
    }
}
