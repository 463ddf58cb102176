/*
 * Drives the popularity bar and its level label from the popularity data. A change in points
 * rewrites the label and sets a new target for the fill, which then moves towards it over later
 * ticks. The level is cached so that a language change can rebuild the label.
 */
#include "ui/PopularityValueProcess.h"

#include "data/DataManager.h"
#include "data/PopularityData.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/PartBinder.h"
#include "engine/widgets/Sprite.h"
#include "frame/types/LanguageType.h"
#include "services/LocalizationManager.h"

#include <algorithm>

PopularityValueProcess::PopularityValueProcess(const engine::PartScope& bar)
    : m_levelLabel(bar.Require<engine::Label>("PopularityLevelLabel")),
      m_process(bar.Require<engine::Sprite>("Process")) {
    if (engine::Sprite* process = m_process.Get()) {
        process->SetFillAmount(0.0f);
    }
}

// 30 of 120 gives 0.25, while 150 of 120 is clamped to 1. The goal test also keeps the division
// away from zero.
float PopularityValueProcess::ShareOf(int cur, int goal) {
    if (goal <= 0) {
        return 1.0f;
    }
    const int gathered = std::clamp(cur, 0, goal);
    return static_cast<float>(gathered) / static_cast<float>(goal);
}

void PopularityValueProcess::Update() {
    // Runs before the early return, because the fill has to go on sliding while the points stay
    // the same. A target set below is first used on the next tick.
    UpdateProcess();
    const PopularityData& popularity = *DataManager::Instance()->GetPopularityData();
    if (popularity.PopularityValue() == m_cachePopularityValue) {
        return;
    }
    m_cachePopularityValue = popularity.PopularityValue();
    UpdateLevelLabel(popularity.PopularityLevel());
    m_fill.Target = ShareOf(popularity.NextPopularityLevelCur(), popularity.NextPopularityLevelGoal());
}

void PopularityValueProcess::UpdateProcess() {
    if (!m_fill.Step()) {
        return;
    }
    if (engine::Sprite* process = m_process.Get()) {
        process->SetFillAmount(m_fill.Current);
    }
}

void PopularityValueProcess::UpdateLevelLabel(int level) {
    m_cacheLevel = level;
    const bool simpleChinese =
        LocalizationManager::Instance()->GetLanguageType() == static_cast<int>(LanguageType::SimpleChinese);
    // Append adds to what is there, so the previous text has to go first.
    m_levelSpeedString.Clear();
    m_levelSpeedString.Append(simpleChinese ? "等级" : "Lv.");
    m_levelSpeedString.Append(level);
    if (engine::Label* label = m_levelLabel.Get()) {
        label->SetText(m_levelSpeedString.GetString());
    }
}

void PopularityValueProcess::OnLanguageChange() {
    // Still -1 until the first Update has stored a value, so there is no level to rewrite yet.
    if (m_cachePopularityValue >= 0) {
        UpdateLevelLabel(m_cacheLevel);
    }
}
