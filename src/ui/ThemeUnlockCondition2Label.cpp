/*
 * Works from the rank an island needs, not from the island itself: the rank below is turned into
 * that rank's island through GetRankTheme, which supplies both the name and the tick. The name is
 * stored and redrawn only when the needed rank changes, while the tick is checked on each Update.
 */
#include "ui/ThemeUnlockCondition2Label.h"

#include "data/DataManager.h"
#include "data/ThemeData.h"
#include "engine/widgets/PartBinder.h"
#include "services/LocalizationManager.h"
#include "ui/AutoCreateDynamicLabel.h"
#include "ui/ButtonParts.h"

#include <algorithm>

ThemeUnlockCondition2Label::ThemeUnlockCondition2Label(const engine::PartScope& line)
    : m_conditionLabel(buttonparts::DynamicLabel(line, "Label")),
      m_conditionStateObj(line.Require<engine::GameObject>("Tick")) {
    buttonparts::SetShown(m_conditionStateObj, false);
}

void ThemeUnlockCondition2Label::StoreName() {
    if (AutoCreateDynamicLabel* label = m_conditionLabel.Get()) {
        const ThemeType first = DataManager::Instance()->GetThemeData()->GetRankTheme(m_needUnlockRank);
        label->AutoCreateUiLabel().UpdateDynamicLabel(
            0, LocalizationManager::Instance()->CurTextBank().GetThemeName(static_cast<int>(first)));
    }
}

void ThemeUnlockCondition2Label::Update(int themeId) {
    const ThemeData& themes = *DataManager::Instance()->GetThemeData();
    // Rank 3 needs rank 2, and rank 1 needs rank 0. Rank 0 would give -1 and is held at 0, which
    // also keeps the result apart from the initial -1, so the first Update always stores a name.
    const int needRank = std::max(themes.GetThemeElementData(themeId).Rank - 1, 0);
    if (needRank != m_needUnlockRank) {
        // Set before StoreName, which looks the island up from this member.
        m_needUnlockRank = needRank;
        StoreName();
        if (AutoCreateDynamicLabel* label = m_conditionLabel.Get()) {
            label->AutoCreateUiLabel().Update();
        }
    }
    const bool reached = themes.CheckUnlockCondition(themes.GetRankTheme(needRank), true);
    if (reached != m_reachGoal) {
        m_reachGoal = reached;
        buttonparts::SetShown(m_conditionStateObj, reached);
    }
}

// The language refresh that follows rebuilds the label.
void ThemeUnlockCondition2Label::OnLanguageChange() {
    // No rank is known before the first Update, so there is no name to store yet.
    if (m_needUnlockRank >= 0) {
        StoreName();
    }
}
