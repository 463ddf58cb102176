// The outcome of a bet: "You guessed right!" ("Success") or "Not this time..." ("Fail"), and
// for a right guess the prize: the winner ("AnimalPrize/Head", "AnimalPrize/Name") while it
// could be won, else the coins ("CoinPrize/Label"); the glow ("Effect") lights when the show
// animation ends on a right guess. Five seconds after it shows, the party turns to its result.
#pragma once

#include "ui/MainPartyPanel.h"
#include "ui/PartyCharacterLook.h"

namespace engine {
class Transform;
}
class UiManager;

class MainPartyScoreLayer final : public MainPartyPanel {
public:
    static constexpr float AutoShowSeconds = 5.0f;

    explicit MainPartyScoreLayer(const engine::PartScope& panel);
    ~MainPartyScoreLayer() override;

    // The five seconds start again.
    void Show() override;
    // Collapses at once and puts the glow out.
    void Hide() override;

private:
    void OnUpdate() override;
    void OnFinishShowPartyScore();

    engine::Handle<engine::Transform> m_transform;
    engine::Handle<engine::GameObject> m_effectObj;
    engine::Handle<AutoCreateDynamicLabel> m_successLabel;
    engine::Handle<AutoCreateDynamicLabel> m_failLabel;
    engine::Handle<engine::GameObject> m_characterPrizeObj;
    engine::Handle<engine::GameObject> m_coinPrizeObj;
    engine::Handle<AutoCreateDynamicLabel> m_coinLabel;
    PartyCharacterLook m_winnerLook;
    engine::Handle<UiManager> m_manager;
    int m_achieveNumber = -1;
    bool m_winCharacter = true;
    bool m_win = true;
    float m_autoShowTime = AutoShowSeconds;
};
