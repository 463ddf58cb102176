#include "ui/MissionPanel.h"

#include "data/DataManager.h"
#include "data/MissionData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "frame/config/GameGlobalConfig.h"

#include <algorithm>

MissionPanel::MissionPanel(engine::Transform& listTransform) : m_baseTransform(&listTransform) {
    const int wanted = GameGlobalConfig::Instance()->GlobalMissionConfig.MaxActivityNumber;
    const int rows = std::min(wanted, listTransform.ChildCount());
    if (rows < wanted) {
        engine::Log::Error("MissionPanel: '" + listTransform.GetGameObject()->Name() + "' has " +
                           std::to_string(rows) + " rows for " + std::to_string(wanted) + " missions");
    }
    m_missionItemArray.reserve(static_cast<std::size_t>(rows));
    for (int i = 0; i < rows; ++i) {
        m_missionItemArray.push_back(
            std::make_unique<MissionItem>(*listTransform.GetChild(i)->GetGameObject(), i));
    }
}

void MissionPanel::Update() {
    const MissionData& missions = *DataManager::Instance()->GetMissionData();
    for (std::size_t i = 0; i < m_missionItemArray.size(); ++i) {
        m_missionItemArray[i]->Update(missions.GetActivityMissionElementId(static_cast<int>(i)));
    }
}
