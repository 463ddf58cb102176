/*
 * Answers the messages that run controllers have in common: pausing, the pause after a catch,
 * sharing the caught character, the switches and the two ways out of a run. Start registers these
 * handlers and then lets the derived class add its own; overrides such as OpenRun, Replay and
 * SettleBeforeLeaving fill in what differs. Three flags carry state between messages: a replay
 * under way, a catch pause still waiting and a catch pause on screen. FinishShowStartAnimator
 * clears all three before the next run opens.
 */
#include "game/flow/RunControllerBase.h"

#include "data/DataManager.h"
#include "data/GameData.h"
#include "frame/CustomTimeManager.h"
#include "frame/bus/NotificationUtil.h"
#include "run/MainManager.h"
#include "run/character/CharacterManager.h"
#include "run/state/RunStateManager.h"

void RunControllerBase::Start() {
    // The run state is reset before the first handler is registered, so no message is handled here
    // on old values.
    RunStateManager::Current().Reset();
    using M = MessageType;
    using C = RunControllerBase;
    AddEventHandler(M::ChangeTheme, EventHandler::Of<&C::ChangeTheme>(this));
    // GamePlay, GameOver and CloseSharePause are virtual, so binding them by their base names
    // still reaches the derived class's versions.
    AddEventHandler(M::GamePlay, EventHandler::Of<&C::GamePlay>(this));
    AddEventHandler(M::GameOver, EventHandler::Of<&C::GameOver>(this));
    AddEventHandler(M::GameRestart, EventHandler::Of<&C::GameRestart>(this));
    AddEventHandler(M::GamePause, EventHandler::Of<&C::GamePause>(this));
    AddEventHandler(M::GameResume, EventHandler::Of<&C::GameResume>(this));
    AddEventHandler(M::GameHidePauseLayer, EventHandler::Of<&C::CloseSharePause>(this));
    AddEventHandler(M::ToEduGame, EventHandler::Of<&C::ChangeToEduGame>(this));
    AddEventHandler(M::MusicSwitch, EventHandler::Of<&C::MusicSwitch>(this));
    AddEventHandler(M::SoundSwitch, EventHandler::Of<&C::SoundSwitch>(this));
    AddEventHandler(M::HandleSwitch, EventHandler::Of<M::HandleSwitch, &C::HandleSwitch>(this));
    AddEventHandler(M::FinishShowStartAnimator, EventHandler::Of<&C::FinishShowStartAnimator>(this));
    AddEventHandler(M::CatchNewCharacter,
                    EventHandler::Of<M::CatchNewCharacter, &C::CatchNewCharacter>(this));
    AddEventHandler(M::FinishSharePoster, EventHandler::Of<&C::FinishSharePoster>(this));
    AddEventHandler(M::CancelSharePoster, EventHandler::Of<&C::CancelSharePoster>(this));
    AddEventHandler(M::ShareCharacter, EventHandler::Of<&C::ShareCharacter>(this));
    AddEventHandler(M::OnClickAndroidBackButton, EventHandler::Of<&C::OnClickAndroidBackButton>(this));
    AddOwnHandlers();
}

void RunControllerBase::ChangeTheme() {
    if (MainManager* main = MainManager::Find()) {
        main->ChangeTheme();
    }
}

void RunControllerBase::FinishShowStartAnimator() {
    m_replaying = false;
    m_sharePauseWaiting = false;
    m_inSharePause = false;
    if (MainManager* main = MainManager::Find(); main && main->Character) {
        main->Character->InitHeadCharacter();
    }
    OpenRun();
}

// Pause, the back key, and the pause after a catch.

void RunControllerBase::GamePause() {
    m_flow.Pause(UiLayerType::PauseLayer);
}

void RunControllerBase::GameResume() {
    // Resuming ends either kind of pause. If the flag stayed set, the back key would take the next
    // ordinary pause for a catch pause.
    m_inSharePause = false;
    m_flow.Resume();
}

void RunControllerBase::OnClickAndroidBackButton() {
    switch (RunFlow::Game().State) {
    case RunGameStateType::Play:
        GamePause();
        break;
    case RunGameStateType::Pause:
        // The two pauses are told apart because a derived class may close the catch pause in its
        // own way; in GameController both end in GameResume.
        if (m_inSharePause) {
            CloseSharePause();
        } else {
            GameResume();
        }
        break;
    case RunGameStateType::Score:
        ChangeToEduGame();
        break;
    default:
        break;
    }
}

void RunControllerBase::CatchNewCharacter(CatchNewCharacterEventArgs& e) {
    // During a replay, StopAllRoutines below would end the Replay routine and leave m_replaying
    // set.
    if (m_replaying) {
        return;
    }
    RunFlow::Game().LastNewCharacterId = e.NewCharacterId;
    // A second catch during the wait starts the wait over, so there is one pause, for the
    // character caught last.
    StopAllRoutines();
    StartRoutine(SharePause());
}

engine::Routine RunControllerBase::SharePause() {
    m_sharePauseWaiting = true;
    co_await engine::WaitForSeconds(RunFlow::SharePauseDelay);
    m_sharePauseWaiting = false;
    // A replay tapped from the pause screen in the wait keeps its routines, this one too.
    if (m_replaying) {
        co_return;
    }
    m_flow.Pause(UiLayerType::SharePauseLayer);
    m_inSharePause = true;
    SharePauseShown();
}

// Reads and clears the flag in one step, so a waiting pause is reported once. SharePause does not
// look at the flag and still shows its screen unless its routine is stopped.
bool RunControllerBase::TakeWaitingSharePause() {
    const bool waiting = m_sharePauseWaiting;
    m_sharePauseWaiting = false;
    return waiting;
}

// Takes the screen away without resuming the flow; GameResume is what resumes it.
void RunControllerBase::HideSharePause() {
    m_inSharePause = false;
    RunFlow::HideLayer(UiLayerType::SharePauseLayer);
}

// Sharing the caught character.

void RunControllerBase::ShareCharacter() {
    StartRoutine(RunFlow::ShareCharacter());
}

void RunControllerBase::FinishSharePoster() {
    if (RunFlow::PayCharacterShare()) {
        CloseSharePause();
    }
}

void RunControllerBase::CancelSharePoster() {
    GameData* game = DataManager::Instance()->GetGameData();
    // Only the pending share is dropped; the catch pause stays on screen.
    if (game->HasPreSharePoster()) {
        game->CancelSharePoster();
    }
}

// The pause screen's switches.

void RunControllerBase::MusicSwitch() {
    RunFlow::SwitchMusic();
}

void RunControllerBase::SoundSwitch() {
    RunFlow::SwitchSound();
}

void RunControllerBase::HandleSwitch(ButtonClickEventArgs& e) {
    RunFlow::SetHandle(e.State);
}

// Leaving the end of a run: a replay in place or the hub.

void RunControllerBase::GameRestart() {
    // A second tap would otherwise start another Replay beside the first.
    if (m_replaying) {
        return;
    }
    RunFlow::HideLayer(UiLayerType::PauseLayer);
    RunFlow::HideLayer(UiLayerType::SharePauseLayer);
    // Replay waits in game seconds, which must be running again if the tap came from a pause.
    CustomTimeManager::SetFpsRate(1.0f);
    RunFlow::HideLayer(UiLayerType::ScoreLayer);
    m_replaying = true;
    // Other routines are left running, so a score sequence already under way can still reach its
    // settlement.
    StartRoutine(Replay());
}

void RunControllerBase::ChangeToEduGame() {
    RunFlow::HideLayer(UiLayerType::PauseLayer);
    RunFlow::HideLayer(UiLayerType::SharePauseLayer);
    // Must come before StopAllRoutines, which also ends a score sequence that has not settled yet.
    SettleBeforeLeaving();
    StopAllRoutines();
    RunFlow::MusicForeGround();
    // The layer is the one the derived class passed to the constructor; GameController passes
    // ScoreLayer.
    RunFlow::HideLayer(m_scoreScreen);
    RunFlow::HideLayer(UiLayerType::GameBaseLayer);
    RunFlow::HideLayer(UiLayerType::GameLayer);
    RunFlow::ShowLayer(UiLayerType::LoadingLayer);
    RunFlow::StopRunSound();
    RunFlow::LeaveForHub();
}
