/*
 * Shows one finisher of the party and whether the player has found that character. The panel's
 * look ignores an unchanged id, while the button is ticked on every call with a valid id, because
 * a character can become found while its row stays the same.
 */
#include "ui/PartyResultCharacterPanel.h"

#include "data/CharacterData.h"
#include "data/DataManager.h"
#include "engine/platform/Log.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/PartBinder.h"
#include "frame/types/UiStaticLabelTextType.h"
#include "ui/ButtonParts.h"
#include "ui/UiButtonEvent.h"

#include <string>

PartyResultButton::PartyResultButton(const engine::PartScope& button)
    : m_buyButton(button.Require<engine::Button>("")), m_butButtonEvent(button.Require<UiButtonEvent>("")),
      m_ownLabel(buttonparts::DynamicLabel(button, "Label")) {
    // Must match m_showCharacterFinded = false, since Update rewrites the label only when that
    // flag flips.
    buttonparts::ShowValue(m_ownLabel, UiStaticLabelTextType::CharacterUnlock);
    if (engine::Button* buy = m_buyButton.Get()) {
        buy->SetEnabled(false);
    }
}

void PartyResultButton::Update(int newCharacterId) {
    if (UiButtonEvent* event = m_butButtonEvent.Get()) {
        event->StateArgs = newCharacterId;
    }
    const CharacterData& characters = *DataManager::Instance()->GetCharacterData();
    // The listed check comes first, so the found state is asked only for ids the character data
    // lists.
    const bool found =
        characters.IsCharacterListed(newCharacterId) && characters.IsCharacterFinded(newCharacterId);
    if (found != m_showCharacterFinded) {
        m_showCharacterFinded = found;
        buttonparts::ShowValue(m_ownLabel,
                               found ? UiStaticLabelTextType::Own : UiStaticLabelTextType::CharacterUnlock);
    }
}

PartyResultCharacterPanel::PartyResultCharacterPanel(const engine::PartScope& row)
    : m_look(row, "Head", "Name"), m_button(row.At("BuyButton")) {}

void PartyResultCharacterPanel::Update(int newId) {
    // Returns before the button as well, which keeps its last event argument and label.
    if (newId < 0) {
        return;
    }
    // Logging on a change alone keeps a row that is ticked repeatedly from filling the log.
    if (m_look.Show(newId)) {
        engine::Log::Info("m_showCharacterId = " + std::to_string(newId));
    }
    m_button.Update(newId);
}
