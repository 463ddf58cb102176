/*
 * Keeps the bet panel in line with the party data on each tick. The title and the two hints are
 * touched only when their remembered value changes, while the contestant rows are handed their
 * character every time.
 */
#include "ui/MainPartyGuessPanel.h"

#include "data/DataManager.h"
#include "data/PartyData.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/PartBinder.h"
#include "ui/ButtonParts.h"

using buttonparts::SetShown;

MainPartyGuessPanel::MainPartyGuessPanel(const engine::PartScope& panel)
    : MainPartyPanel(panel), m_titleLabel(buttonparts::DynamicLabel(panel, "Title")),
      m_guessWinDinoLabel(panel.Require<engine::GameObject>("CoinsHint")),
      m_guessWinCoinLabel(panel.Require<engine::GameObject>("AnimalHint")),
      m_guessItems{GuessItem(panel.At("Contestant0")), GuessItem(panel.At("Contestant1")),
                   GuessItem(panel.At("Contestant2"))} {
    // Brings both hints in line with the initial m_canWinCharacter, which is true. OnUpdate acts
    // only on a change, so if the party also starts with true, nothing else would set them.
    SetShown(m_guessWinDinoLabel, !m_canWinCharacter);
    SetShown(m_guessWinCoinLabel, m_canWinCharacter);
}

void MainPartyGuessPanel::OnUpdate() {
    const PartyData& party = *DataManager::Instance()->GetPartyData();
    if (party.GetPartyNumber() != m_curPartyNumber) {
        m_curPartyNumber = party.GetPartyNumber();
        buttonparts::ShowValue(m_titleLabel, m_curPartyNumber);
    }
    if (party.CanWinCharacter != m_canWinCharacter) {
        m_canWinCharacter = party.CanWinCharacter;
        SetShown(m_guessWinDinoLabel, !m_canWinCharacter);
        SetShown(m_guessWinCoinLabel, m_canWinCharacter);
    }
    for (int order = 0; order < static_cast<int>(m_guessItems.size()); ++order) {
        // The row's index is also the start order used to look up the character.
        m_guessItems[static_cast<std::size_t>(order)].Update(party.GetCharacterId(order));
    }
}
