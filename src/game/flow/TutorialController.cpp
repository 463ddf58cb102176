/*
 * Runs the tutorial as a chain of messages and routines: GamePlay starts the animation, OpenRun
 * begins play, and GameOver and FreeRelive alternate until a catch leads through the share pause
 * to GameScore. Each turn in the flow stops the running routines before it starts its own, so two
 * of them do not fight over the rate. The reward moves from None to Pending to Paid and never
 * back, which keeps the score and its payment to one time.
 */
#include "game/flow/TutorialController.h"

#include "data/CharacterData.h"
#include "data/DataBalance.h"
#include "data/DataManager.h"
#include "data/GameData.h"
#include "data/RecordData.h"
#include "engine/platform/Log.h"
#include "frame/CustomTimeManager.h"
#include "frame/bus/NotificationUtil.h"
#include "game/StateManager.h"
#include "run/MainManager.h"
#include "run/input/InputManager.h"
#include "run/state/RunStateManager.h"

namespace {

DataManager& Store() {
    return *DataManager::Instance();
}

} // namespace

void TutorialController::AddOwnHandlers() {
    AddEventHandler(MessageType::FreeRelive, EventHandler::Of<&TutorialController::FreeRelive>(this));
}

void TutorialController::GamePlay() {
    Store().GetCharacterData()->InitFirstFindCharacter();
    CustomTimeManager::SetFpsRate(1.0f);
    Store().GetRecordData()->ResetUnPersistedData();
    // The data, the rate and this flag are set before the message, since its handlers may run on
    // from here.
    StateManager::Instance()->FinishLoding = true;
    NotificationUtil::NoArgsMessage(MessageType::ShowStartAnimator);
}

void TutorialController::OpenRun() {
    // A share pause still owed from the run before a replay must not open in the new one.
    m_reopenSharePause = false;
    RunFlow::Game().Play();
    if (MainManager* main = MainManager::Find(); main && main->Input) {
        main->Input->OnFocus();
    }
    RunFlow::ShowLayer(UiLayerType::GameLayer);
    RunFlow::ShowLayer(UiLayerType::GameBaseLayer);
}

// Every emptying of the queue leads to the free relive, except once the tutorial scores or
// a replay is under way.
void TutorialController::GameOver() {
    const RunGameStateType state = RunFlow::Game().State;
    if (IsReplaying() || state == RunGameStateType::Score) {
        return;
    }
    StopAllRoutines();
    // Stopping the routines also ended a share pause in its wait, so it is remembered here. The
    // mark is only set, never cleared, so it survives a second game over during the relive's ramp.
    if (TakeWaitingSharePause()) {
        m_reopenSharePause = true;
    }
    RunFlow::MusicBackGroud();
    RunFlow::HideLayer(UiLayerType::GameLayer);
    RunFlow::HideLayer(UiLayerType::GameBaseLayer);
    StartRoutine(RunFlow::ReliveOffer(UiLayerType::FreeReliveLayer));
}

void TutorialController::FreeRelive() {
    // A repeated tap is ignored once the relive has set the state to Play.
    if (RunFlow::Game().State != RunGameStateType::ReliveAnswer) {
        return;
    }
    // Ends the offer's slow motion, which would otherwise keep lowering the rate while the ramp
    // raises it.
    StopAllRoutines();
    StartRoutine(RunFlow::Relive(UiLayerType::FreeReliveLayer,
                                 [this]() {
                                     if (m_reopenSharePause) {
                                         // Cleared first, so the pause is reopened once;
                                         // SharePause then waits its full delay again.
                                         m_reopenSharePause = false;
                                         StartRoutine(SharePause());
                                     }
                                 }),
                 "DelayRelive");
}

// The catch that ends the tutorial.

void TutorialController::CatchNewCharacter(CatchNewCharacterEventArgs& e) {
    engine::Log::Info("CatchNewCharacter");
    // The herd runs on behind the score screen and may still catch characters; these must not open
    // another share pause.
    if (RunFlow::Game().State == RunGameStateType::Score) {
        return;
    }
    RunControllerBase::CatchNewCharacter(e);
}

void TutorialController::SharePauseShown() {
    engine::Log::Info("show layer SharePauseLayer");
}

// The tutorial's score: reached once, by the share pause's close button, the back key in
// the share pause or a completed share.
void TutorialController::GameScore() {
    if (m_reward != Reward::None) {
        return;
    }
    // Set before the routine starts, so a second trigger returns above even while the score is
    // still being prepared.
    m_reward = Reward::Pending;
    StopAllRoutines();
    StartRoutine(ScoreRoutine());
}

engine::Routine TutorialController::ScoreRoutine() {
    HideSharePause();
    // The Score state comes before the rate returns to 1, so game overs and catches are already
    // ignored when the herd runs at full speed again.
    RunFlow::Game().Score();
    RunFlow::StopRunSound();
    CustomTimeManager::SetFpsRate(1.0f);
    co_await engine::WaitForEndOfFrame();
    PayReward();
    Store().SaveAll();
    RunFlow::ShowLayer(UiLayerType::FirstScoreLayer);
}

void TutorialController::PayReward() {
    // None means the tutorial has not reached its score, so leaving early earns nothing.
    if (m_reward != Reward::Pending) {
        return;
    }
    m_reward = Reward::Paid;
    Store().GetGameData()->HasFinishTutorial = true;
    RunStateManager::Current().Record->AddCoin(DataBalance::Instance()->Config.FinishTutorialAchieve);
}

// Leaving: what the tutorial credited is kept, the coins the herd runs over behind the first
// score included; a replay resets before its loading screen.

void TutorialController::SettleBeforeLeaving() {
    // Pays only if the player leaves while ScoreRoutine is still in its wait; in other cases just
    // the saving below has an effect.
    PayReward();
    Store().SaveAll();
}

engine::Routine TutorialController::Replay() {
    co_await engine::WaitForSeconds(ReplayDelay);
    // The reset happens 0.4 game seconds in, and the start animation follows after another 1.1.
    RunFlow::ResetForReplay();
    RunFlow::ShowLayer(UiLayerType::LoadingLayer);
    co_await engine::WaitForSeconds(ReplayLoadingTime);
    co_await engine::WaitForSeconds(ReplayLoadingTail);
    RunFlow::HideLayer(UiLayerType::LoadingLayer);
    NotificationUtil::NoArgsMessage(MessageType::ShowStartAnimator);
}
