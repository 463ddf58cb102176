/*
 * Writes the lock text into slot 0 once, then only switches the label between that text and
 * nothing. The constructor blanks the label to match m_showNull's initial true.
 */
#include "ui/ThemeLockLabel.h"

#include "data/DataManager.h"
#include "data/ThemeData.h"
#include "ui/AutoCreateDynamicLabel.h"

ThemeLockLabel::ThemeLockLabel(AutoCreateDynamicLabel* label) : m_dynamicLabel(label) {
    if (label) {
        UiDynamicLabel& text = label->AutoCreateUiLabel();
        text.UpdateDynamicLabel(0, UiStaticLabelTextType::ThemeLock);
        text.ShowNull(true);
        text.Update();
    }
}

void ThemeLockLabel::Update(int themeId) {
    const bool unlocked =
        DataManager::Instance()->GetThemeData()->CheckUnlockCondition(static_cast<ThemeType>(themeId), true);
    // Both flags mean that nothing is shown. A first locked island gives false against true, so
    // the text appears; an unlocked one changes nothing.
    if (unlocked == m_showNull) {
        return;
    }
    m_showNull = unlocked;
    if (AutoCreateDynamicLabel* label = m_dynamicLabel.Get()) {
        UiDynamicLabel& text = label->AutoCreateUiLabel();
        text.ShowNull(unlocked);
        text.Update();
    }
}
