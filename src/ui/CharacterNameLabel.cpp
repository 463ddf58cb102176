/*
 * Keeps a label on the type name of a given character id, working only when the id or the language
 * changes. Update stores the name and rebuilds the text, while a language change only stores it.
 */
#include "ui/CharacterNameLabel.h"

#include "data/CharacterData.h"
#include "data/DataManager.h"
#include "engine/widgets/PartBinder.h"
#include "services/LocalizationManager.h"
#include "ui/AutoCreateDynamicLabel.h"
#include "ui/ButtonParts.h"

#include <string_view>

namespace {

constexpr std::string_view UnknownName = "???";

} // namespace

CharacterNameLabel::CharacterNameLabel(const engine::PartScope& label)
    : m_label(buttonparts::DynamicLabel(label, "")) {}

void CharacterNameLabel::Update(int characterId) {
    if (characterId == m_characterId) {
        return;
    }
    m_characterId = characterId;
    StoreName();
    if (AutoCreateDynamicLabel* label = m_label.Get()) {
        label->AutoCreateUiLabel().Update();
    }
}

void CharacterNameLabel::StoreName() {
    AutoCreateDynamicLabel* label = m_label.Get();
    if (!label) {
        return;
    }
    // Tested before the type lookup, since a negative id stands for no character and has no type
    // to ask for.
    if (m_characterId < 0) {
        label->AutoCreateUiLabel().UpdateDynamicLabel(0, UnknownName);
        return;
    }
    const int type = DataManager::Instance()->GetCharacterData()->GetCharacterType(m_characterId);
    label->AutoCreateUiLabel().UpdateDynamicLabel(
        0, std::string_view(LocalizationManager::Instance()->CurTextBank().GetCharacterTypeName(type)));
}

// The label's own refresh, which comes after, rebuilds the text.
void CharacterNameLabel::OnLanguageChange() {
    // The placeholder is the same in every language, so a negative id needs nothing stored again.
    if (m_characterId >= 0) {
        StoreName();
    }
}
