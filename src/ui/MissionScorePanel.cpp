#include "ui/MissionScorePanel.h"

#include "data/DataManager.h"
#include "data/MissionData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "frame/config/GameGlobalConfig.h"

#include <algorithm>

MissionScorePanel::MissionScorePanel(engine::GameObject& panel) {
    const int wanted = GameGlobalConfig::Instance()->GlobalMissionConfig.MaxActivityNumber;
    const int rows = std::min(wanted, panel.GetTransform().ChildCount());
    if (rows < wanted) {
        engine::Log::Error("MissionScorePanel: '" + panel.Name() + "' has " + std::to_string(rows) +
                           " rows for " + std::to_string(wanted) + " missions");
    }
    m_items.reserve(static_cast<std::size_t>(rows));
    for (int i = 0; i < rows; ++i) {
        m_items.push_back(
            std::make_unique<MissionScoreItem>(*panel.GetTransform().GetChild(i)->GetGameObject()));
    }
}

void MissionScorePanel::Update() {
    const MissionData& missions = *DataManager::Instance()->GetMissionData();
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        m_items[i]->Update(missions.GetScoreMissionElementId(static_cast<int>(i)));
    }
}
