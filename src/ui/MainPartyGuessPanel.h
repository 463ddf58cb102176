// The bet panel of a party: the party's number ("Title"), the hint of what a right guess
// wins (while no animal can be won "CoinsHint", else "AnimalHint"), a row per contestant
// in start order ("Contestant0".."Contestant2") and the skip button.
#pragma once

#include "ui/GuessItem.h"
#include "ui/MainPartyPanel.h"

#include <array>

class MainPartyGuessPanel final : public MainPartyPanel {
public:
    explicit MainPartyGuessPanel(const engine::PartScope& panel);

private:
    void OnUpdate() override;

    engine::Handle<AutoCreateDynamicLabel> m_titleLabel;
    // Shown while no animal can be won: the hint of the coins.
    engine::Handle<engine::GameObject> m_guessWinDinoLabel;
    // Shown while the winner can be won.
    engine::Handle<engine::GameObject> m_guessWinCoinLabel;
    std::array<GuessItem, 3> m_guessItems;
    int m_curPartyNumber = -1;
    bool m_canWinCharacter = true;
};
