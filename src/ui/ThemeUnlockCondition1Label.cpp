/*
 * Compares the needed popularity level and the reached state with the last drawn ones, each on its
 * own, so two islands with the same need can share the number while the tick is still checked.
 */
#include "ui/ThemeUnlockCondition1Label.h"

#include "data/DataManager.h"
#include "data/PopularityData.h"
#include "data/ThemeData.h"
#include "engine/widgets/PartBinder.h"
#include "ui/ButtonParts.h"

ThemeUnlockCondition1Label::ThemeUnlockCondition1Label(const engine::PartScope& line)
    : m_conditionLabel(buttonparts::DynamicLabel(line, "Label")),
      m_conditionStateObj(line.Require<engine::GameObject>("Tick")) {
    buttonparts::SetShown(m_conditionStateObj, false);
}

void ThemeUnlockCondition1Label::Update(int themeId) {
    const DataManager& data = *DataManager::Instance();
    const int need = data.GetThemeData()->UnlockNeedPopularityLevel(static_cast<ThemeType>(themeId));
    // The member starts at -1, so a first need of 0 is still written.
    if (need != m_popularityNeedLevel) {
        m_popularityNeedLevel = need;
        buttonparts::ShowValue(m_conditionLabel, need);
    }
    // Reaching the level exactly is enough: level 5 against a need of 5 shows the tick.
    const bool reached = data.GetPopularityData()->PopularityLevel() >= need;
    if (reached != m_reachGoal) {
        m_reachGoal = reached;
        buttonparts::SetShown(m_conditionStateObj, reached);
    }
}
