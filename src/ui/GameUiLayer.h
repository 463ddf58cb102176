// The run display (layer 7): the pause button, the recording switch, the tutorial's
// messages and the ability gauge ("GamePauseButtonPanel", "GameRecordPanel",
// "GameMessagePanel", "GameAbilityPanel": panels made and set up with the layer), and the
// tutorial's hint animation ("TutorialHint", its animator's "state": 0 none, 1 the steering
// hint, 2 the tap hint). Every frame it is shown it ticks the panels and shows each one
// the run wants.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Handle.h"
#include "ui/GameAbilityPanel.h"
#include "ui/GameMessagePanel.h"
#include "ui/GamePauseButtonPanel.h"
#include "ui/GameRecordPanel.h"
#include "ui/UiLayer.h"

struct RunScreenView;

class GameUiLayer final : public UiLayer {
public:
    // What the tutorial shows: the hint's state and whether the message panel shows.
    struct TutorialHint {
        int State = 0;
        bool ShowMessage = false;
    };
    static TutorialHint ChooseHint(const RunScreenView& run, bool tutorialFinished);

    // Binds the four panels' objects and, where the layout has it, the hint animator.
    explicit GameUiLayer(const UiLayerConfig& config);

    // Switches the root on, also when already shown.
    void Show() override;
    // Hides the pause, ability, record and message panels, then switches the root off.
    void Hide() override;
    void Update() override;

    GamePauseButtonPanel& PauseButtonPanel() const { return *m_pauseButtonPanel; }
    GameRecordPanel& RecordPanel() const { return *m_recordPanel; }
    GameMessagePanel& MessagePanel() const { return *m_messagePanel; }
    GameAbilityPanel& AbilityPanel() const { return *m_abilityPanel; }
    engine::Animator* HintAnimator() const { return m_hintAnimator.Get(); }

private:
    engine::Handle<GamePauseButtonPanel> m_pauseButtonPanel;
    engine::Handle<GameRecordPanel> m_recordPanel;
    engine::Handle<GameMessagePanel> m_messagePanel;
    engine::Handle<GameAbilityPanel> m_abilityPanel;
    engine::Handle<engine::Animator> m_hintAnimator;
};
