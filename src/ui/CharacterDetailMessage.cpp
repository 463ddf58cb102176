/*
 * Shows one character type's ability texts, ability bar and level-up button while its block is on.
 * The texts are stored and rebuilt only when the character id changes, but price, time and levels
 * are read from the character data on each Update, so a level-up shows without a change of
 * character. The texts come from the current language's bank, so a language change stores them
 * again.
 */
#include "ui/CharacterDetailMessage.h"

#include "data/CharacterData.h"
#include "data/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/PartBinder.h"
#include "services/LocalizationManager.h"
#include "ui/AutoCreateDynamicLabel.h"
#include "ui/ButtonParts.h"

#include <string_view>

namespace {

void Refresh(const engine::Handle<AutoCreateDynamicLabel>& label) {
    if (AutoCreateDynamicLabel* live = label.Get()) {
        live->AutoCreateUiLabel().Update();
    }
}

// Fills slot 0 without rebuilding the text; the caller follows with Refresh or leaves that to the
// labels' language refresh.
void Store(const engine::Handle<AutoCreateDynamicLabel>& label, const std::string& text) {
    if (AutoCreateDynamicLabel* live = label.Get()) {
        live->AutoCreateUiLabel().UpdateDynamicLabel(0, std::string_view(text));
    }
}

} // namespace

CharacterDetailMessage::CharacterDetailMessage(const engine::PartScope& detail)
    : m_baseObject(detail.Require<engine::GameObject>("")),
      m_levelUpButton(detail.At("CharacterLevelUpButton")), m_abilityProcess(detail.At("AbilityProgress")),
      m_abilityNameLabel(buttonparts::DynamicLabel(detail, "AbilityNameLabel")),
      m_abilityDescribeLabel(buttonparts::DynamicLabel(detail, "AbilityDiscribeLabel")) {
    // Switched off directly, because m_show starts false and Hide would return without doing
    // anything.
    SetActive(false);
}

void CharacterDetailMessage::SetActive(bool active) {
    buttonparts::SetShown(m_baseObject, active);
}

void CharacterDetailMessage::Show() {
    if (!m_show) {
        m_show = true;
        SetActive(true);
    }
}

void CharacterDetailMessage::Hide() {
    if (m_show) {
        m_show = false;
        SetActive(false);
    }
}

void CharacterDetailMessage::Update(int showCharacterId) {
    if (!m_show) {
        return;
    }
    // The id starts at -1, so the first Update with a real character stores its texts.
    if (showCharacterId != m_showCharacterId) {
        m_showCharacterId = showCharacterId;
        StoreAbility();
        Refresh(m_abilityNameLabel);
        Refresh(m_abilityDescribeLabel);
    }
    const CharacterData& characters = *DataManager::Instance()->GetCharacterData();
    m_levelUpButton.Update(characters.GetAddCharacterLevelPrice(showCharacterId),
                           characters.IsCharacterMaxLevel(showCharacterId));
    // The data gives only the type's bonus: a bonus of 1.5 reads as 3.5 seconds.
    m_abilityProcess.Update(characters.GetCharacterAbilityAddTime(showCharacterId) + BaseAbilitySeconds,
                            characters.GetCharacterLevel(showCharacterId),
                            characters.GetCharacterMaxLevel(showCharacterId));
}

void CharacterDetailMessage::StoreAbility() {
    const int ability = static_cast<int>(
        DataManager::Instance()->GetCharacterData()->GetCharacterAbilityType(m_showCharacterId));
    const LocalizationDataElement& bank = LocalizationManager::Instance()->CurTextBank();
    Store(m_abilityNameLabel, bank.GetAbilityName(ability));
    Store(m_abilityDescribeLabel, bank.GetAbilityDescribe(ability));
}

// The labels' own refresh, which comes after, rebuilds the texts.
void CharacterDetailMessage::OnLanguageChange() {
    // Before the first Update there is no character to look up, and that Update will read
    // whichever bank is current then.
    if (m_showCharacterId >= 0) {
        StoreAbility();
    }
}
