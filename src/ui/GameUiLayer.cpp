/*
 * Builds the panels of the run display, ticks them and decides each frame which are shown, from
 * the current RunScreenView and the tutorial-finished flag. The constructor binds, checks and then
 * initialises the panels, and Update returns early while the layer is hidden. ChooseHint depends
 * on its arguments alone and settles both the hint animation and the message panel, so the two
 * stay in step.
 */
#include "ui/GameUiLayer.h"

#include "data/DataManager.h"
#include "data/GameData.h"
#include "engine/core/GameObject.h"
#include "frame/GlobalIntConst.h"
#include "ui/RunScreenView.h"

namespace {

// The tutorial shows the steering hint up to this distance.
constexpr int SteerDistance = 60;

// The panel on the object of `place`, its parts bound there.
template <class Panel>
Panel* AddPanel(const engine::PartScope& place) {
    engine::GameObject* object = place.Object();
    // A place without an object gives a null panel; the constructor calls parts.Check() before it
    // dereferences any of them.
    if (!object) {
        return nullptr;
    }
    auto* panel = object->AddComponent<Panel>();
    panel->BindParts(place);
    return panel;
}

void SetPanelShown(UguiPanel& panel, bool shown) {
    if (shown) {
        panel.Show();
    } else {
        panel.Hide();
    }
}

} // namespace

GameUiLayer::TutorialHint GameUiLayer::ChooseHint(const RunScreenView& run, bool tutorialFinished) {
    if (!run.IsPlay || tutorialFinished) {
        // Outside the tutorial there is no hint, and the message panel shows only during play,
        // once ListCharacterNum has reached CheerQueueLength.
        return {0, run.IsPlay && run.ListCharacterNum >= GameMessagePanel::CheerQueueLength};
    }
    const int d = run.CurRunDistance;
    // With SteerDistance at 60, a distance of 59 returns {1, true}, while 60 goes on to the
    // ability checks.
    if (d < SteerDistance) {
        return {1, true};
    }
    if (d >= GameMessagePanel::ShootDistance && run.AbilityKind == 1) {
        return {run.AbilityReady ? 2 : 1, true};
    }
    // Kind 0 has no further distance to wait for, but unlike kind 1 it shows neither hint nor
    // message until the ability is ready.
    if (run.AbilityKind == 0 && run.AbilityReady) {
        return {2, true};
    }
    return {0, false};
}

GameUiLayer::GameUiLayer(const UiLayerConfig& config) : UiLayer(config) {
    engine::PartBinder parts = BindParts();
    m_pauseButtonPanel = AddPanel<GamePauseButtonPanel>(parts.At("GamePauseButtonPanel"));
    m_recordPanel = AddPanel<GameRecordPanel>(parts.At("GameRecordPanel"));
    m_messagePanel = AddPanel<GameMessagePanel>(parts.At("GameMessagePanel"));
    m_abilityPanel = AddPanel<GameAbilityPanel>(parts.At("GameAbilityPanel"));
    m_hintAnimator = parts.Optional<engine::Animator>("TutorialHint");
    parts.Check();
    m_pauseButtonPanel->Init();
    m_recordPanel->Init();
    m_messagePanel->Init();
    m_abilityPanel->Init();
}

void GameUiLayer::Show() {
    m_show = true;
    GetGameObject()->SetActive(true);
}

void GameUiLayer::Hide() {
    m_show = false;
    m_pauseButtonPanel->Hide();
    m_abilityPanel->Hide();
    m_recordPanel->Hide();
    m_messagePanel->Hide();
    GetGameObject()->SetActive(false);
}

void GameUiLayer::Update() {
    if (!m_show) {
        return;
    }
    // The panels tick before their visibility is chosen, so hidden ones tick too and a panel shown
    // this frame is already up to date.
    m_pauseButtonPanel->OnUpdate();
    m_recordPanel->OnUpdate();
    m_messagePanel->OnUpdate();
    m_abilityPanel->OnUpdate();

    const RunScreenView& run = RunScreenView::Current();
    const bool tutorialFinished = DataManager::Instance()->GetGameData()->HasFinishTutorial;
    SetPanelShown(*m_pauseButtonPanel, run.IsPlay);
    SetPanelShown(*m_abilityPanel, run.IsPlay);
    SetPanelShown(*m_recordPanel, run.IsPlay && run.CanRecord && tutorialFinished);
    const TutorialHint hint = ChooseHint(run, tutorialFinished);
    // The animator is optional in the layout. State 0 is written as well, which ends a hint left
    // from an earlier frame.
    if (engine::Animator* animator = m_hintAnimator.Get()) {
        animator->SetInteger(GlobalIntConst::State, hint.State);
    }
    SetPanelShown(*m_messagePanel, hint.ShowMessage);
}
