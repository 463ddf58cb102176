/*
 * Tracks two things separately: whether the whole label shows, which follows the unlock state, and
 * which of its two lines is on, which follows the number left to find. Each is compared with its
 * last value before any object is touched.
 */
#include "ui/ThemeStateLabel.h"

#include "data/CharacterData.h"
#include "data/DataManager.h"
#include "data/ThemeData.h"
#include "engine/widgets/PartBinder.h"
#include "ui/ButtonParts.h"

ThemeStateLabel::ThemeStateLabel(const engine::PartScope& label)
    : m_baseObject(label.Object()), m_notAllUnLockLabel(label.Require<engine::GameObject>("ToFind")),
      m_allUnlokLabel(label.Require<engine::GameObject>("AllFound")),
      m_dynamicLabel(buttonparts::DynamicLabel(label, "ToFind")) {
    // These four calls bring the objects in line with the initial m_showNumber of 0 and m_show of
    // false, so Update can skip values that have not changed.
    buttonparts::ShowValue(m_dynamicLabel, 0);
    buttonparts::SetShown(m_baseObject, false);
    buttonparts::SetShown(m_notAllUnLockLabel, false);
    buttonparts::SetShown(m_allUnlokLabel, true);
}

void ThemeStateLabel::Update(int themeId) {
    const DataManager& data = *DataManager::Instance();
    const auto theme = static_cast<ThemeType>(themeId);
    const bool unlocked = data.GetThemeData()->CheckUnlockCondition(theme, true);
    if (unlocked != m_show) {
        m_show = unlocked;
        buttonparts::SetShown(m_baseObject, unlocked);
    }
    // Checked for a locked island too, so the right line is ready when the label appears. With 3
    // left, the number line is on and the all-found line off; at 0 they swap.
    const int toFind = data.GetCharacterData()->GetLockCharacterNumberInTheme(theme);
    if (toFind != m_showNumber) {
        m_showNumber = toFind;
        buttonparts::ShowValue(m_dynamicLabel, toFind);
        buttonparts::SetShown(m_notAllUnLockLabel, toFind > 0);
        buttonparts::SetShown(m_allUnlokLabel, toFind == 0);
    }
}
