/*
 * Shows a character's head and name and remembers the id, so that repeated calls cost nothing and
 * the name can be stored again in a new language.
 */
#include "ui/PartyCharacterLook.h"

#include "data/CharacterData.h"
#include "data/DataManager.h"
#include "engine/widgets/PartBinder.h"
#include "engine/widgets/Sprite.h"
#include "frame/Util.h"
#include "services/LocalizationManager.h"
#include "ui/AutoCreateDynamicLabel.h"
#include "ui/ButtonParts.h"

PartyCharacterLook::PartyCharacterLook(const engine::PartScope& row, const char* head, const char* name)
    : m_head(row.Require<engine::Sprite>(head)), m_name(buttonparts::DynamicLabel(row, name)) {}

bool PartyCharacterLook::Show(int id) {
    // The kept id starts at -1, so the first valid id always passes.
    if (id < 0 || id == m_showCharacterId) {
        return false;
    }
    // Must be set before StoreName, which looks the name up by it.
    m_showCharacterId = id;
    if (engine::Sprite* head = m_head.Get()) {
        head->SetSpriteName(
            Util::GetCharacterHeadName(DataManager::Instance()->GetCharacterData()->GetCharacterType(id)));
    }
    StoreName();
    if (AutoCreateDynamicLabel* name = m_name.Get()) {
        name->AutoCreateUiLabel().Update();
    }
    return true;
}

// Before the first character there is no name to look up. The head does not depend on the language
// and is left as it is.
void PartyCharacterLook::OnLanguageChange() {
    if (m_showCharacterId >= 0) {
        StoreName();
    }
}

void PartyCharacterLook::StoreName() {
    if (AutoCreateDynamicLabel* name = m_name.Get()) {
        name->AutoCreateUiLabel().UpdateDynamicLabel(
            0, LocalizationManager::Instance()->CurTextBank().GetCharacterName(m_showCharacterId));
    }
}
