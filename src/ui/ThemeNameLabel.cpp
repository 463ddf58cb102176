/*
 * Splits a name change into storing the text in slot 0 and redrawing the label. Update does both
 * when the island changes; a language change only stores.
 */
#include "ui/ThemeNameLabel.h"

#include "services/LocalizationManager.h"
#include "ui/AutoCreateDynamicLabel.h"

ThemeNameLabel::ThemeNameLabel(AutoCreateDynamicLabel* label) : m_label(label) {}

void ThemeNameLabel::StoreName() {
    if (AutoCreateDynamicLabel* label = m_label.Get()) {
        label->AutoCreateUiLabel().UpdateDynamicLabel(
            0, LocalizationManager::Instance()->CurTextBank().GetThemeName(m_showThemeId));
    }
}

void ThemeNameLabel::Update(int themeId) {
    if (themeId == m_showThemeId) {
        return;
    }
    // Set before StoreName, which reads the id from this member.
    m_showThemeId = themeId;
    StoreName();
    if (AutoCreateDynamicLabel* label = m_label.Get()) {
        label->AutoCreateUiLabel().Update();
    }
}

// The language refresh that follows rebuilds the label.
void ThemeNameLabel::OnLanguageChange() {
    // Still -1 until a first island is shown, and then there is no name to store.
    if (m_showThemeId >= 0) {
        StoreName();
    }
}
