#include "ui/PopularityValueProcess.h"

#include "data/DataManager.h"
#include "data/PopularityData.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/PartBinder.h"
#include "engine/widgets/Sprite.h"
#include "frame/types/LanguageType.h"
#include "services/LocalizationManager.h"

#include <algorithm>
#include <cmath>

PopularityValueProcess::PopularityValueProcess(const engine::PartScope& bar)
    : m_levelLabel(bar.Require<engine::Label>("PopularityLevelLabel")),
      m_process(bar.Require<engine::Sprite>("Process")) {
    if (engine::Sprite* process = m_process.Get()) {
        process->SetFillAmount(0.0f);
    }
}

float PopularityValueProcess::ShareOf(int cur, int goal) {
    if (goal <= 0) {
        return 1.0f;
    }
    const int gathered = std::clamp(cur, 0, goal);
    return static_cast<float>(gathered) / static_cast<float>(goal);
}

void PopularityValueProcess::Update() {
    UpdateProcess();
    const PopularityData& popularity = *DataManager::Instance()->GetPopularityData();
    if (popularity.PopularityValue() == m_cachePopularityValue) {
        return;
    }
    m_cachePopularityValue = popularity.PopularityValue();
    UpdateLevelLabel(popularity.PopularityLevel());
    m_targetProcess = ShareOf(popularity.NextPopularityLevelCur(), popularity.NextPopularityLevelGoal());
}

void PopularityValueProcess::UpdateProcess() {
    if (m_curProcess == m_targetProcess) {
        return;
    }
    const float gap = m_targetProcess - m_curProcess;
    m_curProcess = std::abs(gap) <= MaxStepPerFrame
                       ? m_targetProcess
                       : m_curProcess + (gap > 0.0f ? MaxStepPerFrame : -MaxStepPerFrame);
    if (engine::Sprite* process = m_process.Get()) {
        process->SetFillAmount(m_curProcess);
    }
}

void PopularityValueProcess::UpdateLevelLabel(int level) {
    m_cacheLevel = level;
    const bool simpleChinese =
        LocalizationManager::Instance()->GetLanguageType() == static_cast<int>(LanguageType::SimpleChinese);
    m_levelSpeedString.Clear();
    m_levelSpeedString.Append(simpleChinese ? "等级" : "Lv.");
    m_levelSpeedString.Append(level);
    if (engine::Label* label = m_levelLabel.Get()) {
        label->SetText(m_levelSpeedString.GetString());
    }
}

void PopularityValueProcess::OnLanguageChange() {
    if (m_cachePopularityValue >= 0) {
        UpdateLevelLabel(m_cacheLevel);
    }
}
