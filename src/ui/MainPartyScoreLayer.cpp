/*
 * Shows whether the guess was right and which prize came with it, then moves the party on by
 * itself. Show refills a countdown; OnUpdate reads the party data each time, redraws only what
 * differs from the values it last drew, and sets the party state to Result when the countdown runs
 * below zero. The glow is not part of that loop: UiManager raises OnFinishShowPartyScore, and the
 * handler, bound from construction to destruction, lights it on a right guess.
 */
#include "ui/MainPartyScoreLayer.h"

#include "data/DataManager.h"
#include "data/PartyData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "engine/widgets/PartBinder.h"
#include "frame/bus/EventHandler.h"
#include "frame/context/EduStateManager.h"
#include "frame/context/GameContext.h"
#include "frame/types/UiStaticLabelTextType.h"
#include "ui/AutoCreateDynamicLabel.h"
#include "ui/ButtonParts.h"
#include "ui/UiManager.h"

using buttonparts::SetShown;

MainPartyScoreLayer::MainPartyScoreLayer(const engine::PartScope& panel)
    : MainPartyPanel(panel), m_transform(panel.Require<engine::Transform>("")),
      m_effectObj(panel.Require<engine::GameObject>("Effect")),
      m_successLabel(buttonparts::DynamicLabel(panel, "Success")),
      m_failLabel(buttonparts::DynamicLabel(panel, "Fail")),
      m_characterPrizeObj(panel.Require<engine::GameObject>("AnimalPrize")),
      m_coinPrizeObj(panel.Require<engine::GameObject>("CoinPrize")),
      m_coinLabel(buttonparts::DynamicLabel(panel, "CoinPrize/Label")),
      m_winnerLook(panel, "AnimalPrize/Head", "AnimalPrize/Name"), m_manager(UiManager::Instance()) {
    // These starting visuals must agree with the initial m_win and m_winCharacter, both true:
    // OnUpdate touches the prizes and the two outcome labels only when a value differs from them.
    SetShown(m_characterPrizeObj, true);
    SetShown(m_coinPrizeObj, false);
    buttonparts::ShowValue(m_successLabel, UiStaticLabelTextType::GuessSuccess);
    if (AutoCreateDynamicLabel* fail = m_failLabel.Get()) {
        fail->AutoCreateUiLabel().UpdateDynamicLabel(0, UiStaticLabelTextType::GuessFail);
        fail->AutoCreateUiLabel().ShowNull(true);
        fail->AutoCreateUiLabel().Update();
    }
    m_manager->OnFinishShowPartyScore.Add(
        EventHandler::Of<&MainPartyScoreLayer::OnFinishShowPartyScore>(this));
}

MainPartyScoreLayer::~MainPartyScoreLayer() {
    // The handle is asked again because the manager may already be gone; otherwise the handler
    // must come off, or the event would keep a pointer to a destroyed panel.
    if (UiManager* manager = m_manager.Get()) {
        manager->OnFinishShowPartyScore.Remove(
            EventHandler::Of<&MainPartyScoreLayer::OnFinishShowPartyScore>(this));
    }
}

void MainPartyScoreLayer::Show() {
    if (m_show) {
        return;
    }
    m_show = true;
    PlayTween(true);
    m_autoShowTime = AutoShowSeconds;
    Update();
}

void MainPartyScoreLayer::Hide() {
    if (!m_show) {
        return;
    }
    m_show = false;
    if (engine::Transform* transform = m_transform.Get()) {
        transform->SetLocalScale(glm::vec3(0.0f));
    }
    SetShown(m_effectObj, false);
}

void MainPartyScoreLayer::OnUpdate() {
    const PartyData& party = *DataManager::Instance()->GetPartyData();
    m_winnerLook.Show(party.GetWinCharacterId());
    if (const int coins = party.GetGuessAchieveCoin(); coins != m_achieveNumber) {
        m_achieveNumber = coins;
        buttonparts::ShowValue(m_coinLabel, coins);
    }
    const bool right = party.GuessRight();
    const bool canWin = party.CanWinCharacter;
    // A right guess with CanWinCharacter false turns the character prize off and the coins on; a
    // wrong guess turns both off.
    if (right != m_win || canWin != m_winCharacter) {
        SetShown(m_characterPrizeObj, right && canWin);
        SetShown(m_coinPrizeObj, right && !canWin);
    }
    if (right != m_win) {
        for (const auto& [label, shown] :
             {std::pair{&m_successLabel, right}, std::pair{&m_failLabel, !right}}) {
            if (AutoCreateDynamicLabel* text = label->Get()) {
                text->AutoCreateUiLabel().ShowNull(!shown);
                text->AutoCreateUiLabel().Update();
            }
        }
    }
    // Stored only here, since both comparisons above need the old m_win.
    m_win = right;
    m_winCharacter = canWin;
    m_autoShowTime -= engine::Time::DeltaTime();
    if (m_autoShowTime < 0.0f) {
        m_autoShowTime = 0.0f;
        GameContext::Current().Get<EduStateManager>().PartyState = PartyState::Result;
    }
}

void MainPartyScoreLayer::OnFinishShowPartyScore() {
    SetShown(m_effectObj, DataManager::Instance()->GetPartyData()->GuessRight());
}
