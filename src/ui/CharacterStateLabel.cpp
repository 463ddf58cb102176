/*
 * Switches one dynamic label between an empty text and the island name of a character. Show and
 * Hide act only when the shown flag changes, and Update only when the id does, so calling them
 * every frame repeats no work. Update also accepts a new id while the line is hidden.
 */
#include "ui/CharacterStateLabel.h"

#include "data/CharacterData.h"
#include "data/DataManager.h"
#include "engine/widgets/PartBinder.h"
#include "services/LocalizationManager.h"
#include "ui/AutoCreateDynamicLabel.h"
#include "ui/ButtonParts.h"

#include <string_view>

CharacterStateLabel::CharacterStateLabel(const engine::PartScope& label)
    : m_characterForenoticeLabel(buttonparts::DynamicLabel(label, "")) {
    // Called directly because m_show already starts as false, so Hide would return without
    // emptying the text.
    SetShowNull(true);
}

void CharacterStateLabel::SetShowNull(bool showNull) {
    if (AutoCreateDynamicLabel* label = m_characterForenoticeLabel.Get()) {
        label->AutoCreateUiLabel().ShowNull(showNull);
        label->AutoCreateUiLabel().Update();
    }
}

void CharacterStateLabel::Show() {
    if (!m_show) {
        m_show = true;
        SetShowNull(false);
    }
}

void CharacterStateLabel::Hide() {
    if (m_show) {
        m_show = false;
        SetShowNull(true);
    }
}

void CharacterStateLabel::Update(int characterId) {
    // A negative id while hidden leaves the remembered one in place: after 4, -1 and 4 again, the
    // last call finds 4 unchanged and does nothing.
    if ((characterId < 0 && !m_show) || characterId == m_characterId) {
        return;
    }
    m_characterId = characterId;
    StoreIsland();
    if (AutoCreateDynamicLabel* label = m_characterForenoticeLabel.Get()) {
        label->AutoCreateUiLabel().Update();
    }
}

void CharacterStateLabel::StoreIsland() {
    AutoCreateDynamicLabel* label = m_characterForenoticeLabel.Get();
    if (!label) {
        return;
    }
    const ThemeType island = DataManager::Instance()->GetCharacterData()->GetCharacterTheme(m_characterId);
    label->AutoCreateUiLabel().UpdateDynamicLabel(
        0, std::string_view(
               LocalizationManager::Instance()->CurTextBank().GetThemeName(static_cast<int>(island))));
}

// The label's own refresh, which comes after, rebuilds the text.
void CharacterStateLabel::OnLanguageChange() {
    if (m_characterId >= 0) {
        StoreIsland();
    }
}
