#include "ui/GameUiLayer.h"

#include "data/DataManager.h"
#include "data/GameData.h"
#include "engine/core/GameObject.h"
#include "frame/GlobalIntConst.h"
#include "ui/ButtonParts.h"
#include "ui/RunScreenView.h"

#include <stdexcept>

namespace {

// The tutorial shows the steering hint up to this distance.
constexpr int SteerDistance = 60;

template <class Panel>
Panel* MakePanel(const engine::GameObject* root, std::size_t index, const std::string& layerPath) {
    engine::GameObject* object = buttonparts::ChildOf(root, index);
    if (!object) {
        throw std::invalid_argument("GameUiLayer: " + layerPath + " has no child " + std::to_string(index));
    }
    auto* panel = object->AddComponent<Panel>();
    panel->Init();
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
        return {0, run.IsPlay && run.ListCharacterNum >= GameMessagePanel::CheerQueueLength};
    }
    const int d = run.CurRunDistance;
    if (d < SteerDistance) {
        return {1, true};
    }
    if (d >= GameMessagePanel::ShootDistance && run.AbilityKind == 1) {
        return {run.AbilityReady ? 2 : 1, true};
    }
    if (run.AbilityKind == 0 && run.AbilityReady) {
        return {2, true};
    }
    return {0, false};
}

GameUiLayer::GameUiLayer(const UiLayerConfig& config) : UiLayer(config) {
    const engine::GameObject* root = GetGameObject();
    m_pauseButtonPanel = MakePanel<GamePauseButtonPanel>(root, 0, config.LayerPath);
    m_recordPanel = MakePanel<GameRecordPanel>(root, 1, config.LayerPath);
    m_messagePanel = MakePanel<GameMessagePanel>(root, 2, config.LayerPath);
    m_abilityPanel = MakePanel<GameAbilityPanel>(root, 3, config.LayerPath);
    const engine::GameObject* hint = buttonparts::ChildOf(root, 4);
    m_hintAnimator = hint ? hint->GetComponent<engine::Animator>() : nullptr;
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
    if (engine::Animator* animator = m_hintAnimator.Get()) {
        animator->SetInteger(GlobalIntConst::State, hint.State);
    }
    SetPanelShown(*m_messagePanel, hint.ShowMessage);
}
