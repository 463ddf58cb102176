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
#include "run/character/CharacterManager.h"
#include "run/input/InputManager.h"
#include "run/state/RunStateManager.h"

namespace {

DataManager& Store() {
    return *DataManager::Instance();
}

} // namespace

void TutorialController::Start() {
    RunStateManager::Current().Reset();
    using M = MessageType;
    using C = TutorialController;
    AddEventHandler(M::ChangeTheme, EventHandler::Of<&C::ChangeTheme>(this));
    AddEventHandler(M::GamePlay, EventHandler::Of<&C::GamePlay>(this));
    AddEventHandler(M::GameOver, EventHandler::Of<&C::GameOver>(this));
    AddEventHandler(M::GameRestart, EventHandler::Of<&C::GameRestart>(this));
    AddEventHandler(M::GamePause, EventHandler::Of<&C::GamePause>(this));
    AddEventHandler(M::GameResume, EventHandler::Of<&C::GameResume>(this));
    AddEventHandler(M::GameHidePauseLayer, EventHandler::Of<&C::GameScore>(this));
    AddEventHandler(M::ToEduGame, EventHandler::Of<&C::ChangeToEduGame>(this));
    // The pause screen is the run's, switches and all.
    AddEventHandler(M::MusicSwitch, EventHandler::Of<&C::MusicSwitch>(this));
    AddEventHandler(M::SoundSwitch, EventHandler::Of<&C::SoundSwitch>(this));
    AddEventHandler(M::HandleSwitch, EventHandler::Of<M::HandleSwitch, &C::HandleSwitch>(this));
    AddEventHandler(M::FinishShowStartAnimator, EventHandler::Of<&C::FinishShowStartAnimator>(this));
    AddEventHandler(M::CatchNewCharacter,
                    EventHandler::Of<M::CatchNewCharacter, &C::CatchNewCharacter>(this));
    AddEventHandler(M::FinishSharePoster, EventHandler::Of<&C::FinishSharePoster>(this));
    AddEventHandler(M::CancelSharePoster, EventHandler::Of<&C::CancelSharePoster>(this));
    AddEventHandler(M::FreeRelive, EventHandler::Of<&C::FreeRelive>(this));
    AddEventHandler(M::ShareCharacter, EventHandler::Of<&C::ShareCharacter>(this));
    AddEventHandler(M::OnClickAndroidBackButton, EventHandler::Of<&C::OnClickAndroidBackButton>(this));
}

void TutorialController::ChangeTheme() {
    if (MainManager* main = MainManager::Find()) {
        main->ChangeTheme();
    }
}

void TutorialController::GamePlay() {
    Store().GetCharacterData()->InitFirstFindCharacter();
    CustomTimeManager::SetFpsRate(1.0f);
    Store().GetRecordData()->ResetUnPersistedData();
    StateManager::Instance()->FinishLoding = true;
    NotificationUtil::NoArgsMessage(MessageType::ShowStartAnimator);
}

void TutorialController::FinishShowStartAnimator() {
    m_sharePausePending = false;
    m_reopenSharePause = false;
    m_inSharePause = false;
    m_replaying = false;
    if (MainManager* main = MainManager::Find(); main && main->Character) {
        main->Character->InitHeadCharacter();
    }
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
    if (m_replaying || state == RunGameStateType::Score) {
        return;
    }
    StopAllRoutines();
    if (m_sharePausePending) {
        m_sharePausePending = false;
        m_reopenSharePause = true;
    }
    RunFlow::MusicBackGroud();
    RunFlow::HideLayer(UiLayerType::GameLayer);
    RunFlow::HideLayer(UiLayerType::GameBaseLayer);
    StartRoutine(RunFlow::ReliveOffer(UiLayerType::FreeReliveLayer));
}

void TutorialController::FreeRelive() {
    if (RunFlow::Game().State != RunGameStateType::ReliveAnswer) {
        return;
    }
    StopAllRoutines();
    StartRoutine(RunFlow::Relive(UiLayerType::FreeReliveLayer,
                                 [this]() {
                                     if (m_reopenSharePause) {
                                         m_reopenSharePause = false;
                                         StartRoutine(SharePause());
                                     }
                                 }),
                 "DelayRelive");
}

void TutorialController::GamePause() {
    m_flow.Pause(UiLayerType::PauseLayer);
}

void TutorialController::GameResume() {
    m_inSharePause = false;
    m_flow.Resume();
}

void TutorialController::OnClickAndroidBackButton() {
    switch (RunFlow::Game().State) {
    case RunGameStateType::Play:
        GamePause();
        break;
    case RunGameStateType::Pause:
        // The share pause ends the tutorial as its close button does.
        if (m_inSharePause) {
            GameScore();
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

// The catch that ends the tutorial.

void TutorialController::CatchNewCharacter(CatchNewCharacterEventArgs& e) {
    engine::Log::Info("CatchNewCharacter");
    if (m_replaying || RunFlow::Game().State == RunGameStateType::Score) {
        return;
    }
    RunFlow::Game().LastNewCharacterId = e.NewCharacterId;
    StopAllRoutines();
    StartRoutine(SharePause());
}

engine::Routine TutorialController::SharePause() {
    m_sharePausePending = true;
    co_await engine::WaitForSeconds(RunFlow::SharePauseDelay);
    m_sharePausePending = false;
    // A replay tapped from the pause screen in the wait keeps its routines, this one too.
    if (m_replaying) {
        co_return;
    }
    m_flow.Pause(UiLayerType::SharePauseLayer);
    m_inSharePause = true;
    engine::Log::Info("show layer SharePauseLayer");
}

void TutorialController::ShareCharacter() {
    StartRoutine(RunFlow::ShareCharacter());
}

void TutorialController::FinishSharePoster() {
    if (RunFlow::PayCharacterShare()) {
        GameScore();
    }
}

void TutorialController::CancelSharePoster() {
    GameData* game = Store().GetGameData();
    if (game->HasPreSharePoster()) {
        game->CancelSharePoster();
    }
}

void TutorialController::MusicSwitch() {
    RunFlow::SwitchMusic();
}

void TutorialController::SoundSwitch() {
    RunFlow::SwitchSound();
}

void TutorialController::HandleSwitch(ButtonClickEventArgs& e) {
    RunFlow::SetHandle(e.State);
}

// The tutorial's score: reached once, by the share pause's close button, the back key in
// the share pause or a completed share.
void TutorialController::GameScore() {
    if (m_reward != Reward::None) {
        return;
    }
    m_reward = Reward::Pending;
    StopAllRoutines();
    StartRoutine(ScoreRoutine());
}

engine::Routine TutorialController::ScoreRoutine() {
    m_inSharePause = false;
    RunFlow::HideLayer(UiLayerType::SharePauseLayer);
    RunFlow::Game().Score();
    RunFlow::StopRunSound();
    CustomTimeManager::SetFpsRate(1.0f);
    co_await engine::WaitForEndOfFrame();
    PayReward();
    Store().SaveAll();
    RunFlow::ShowLayer(UiLayerType::FirstScoreLayer);
}

void TutorialController::PayReward() {
    if (m_reward != Reward::Pending) {
        return;
    }
    m_reward = Reward::Paid;
    Store().GetGameData()->HasFinishTutorial = true;
    RunStateManager::Current().Record->AddCoin(DataBalance::Instance()->Config.FinishTutorialAchieve);
}

// Leaving: a replay in place or the hub.

void TutorialController::GameRestart() {
    if (m_replaying) {
        return;
    }
    RunFlow::HideLayer(UiLayerType::PauseLayer);
    RunFlow::HideLayer(UiLayerType::SharePauseLayer);
    CustomTimeManager::SetFpsRate(1.0f);
    RunFlow::HideLayer(UiLayerType::ScoreLayer);
    m_replaying = true;
    StartRoutine(Replay());
}

engine::Routine TutorialController::Replay() {
    co_await engine::WaitForSeconds(ReplayDelay);
    RunFlow::ResetForReplay();
    RunFlow::ShowLayer(UiLayerType::LoadingLayer);
    co_await engine::WaitForSeconds(ReplayLoadingTime);
    co_await engine::WaitForSeconds(ReplayLoadingTail);
    RunFlow::HideLayer(UiLayerType::LoadingLayer);
    NotificationUtil::NoArgsMessage(MessageType::ShowStartAnimator);
}

void TutorialController::ChangeToEduGame() {
    RunFlow::HideLayer(UiLayerType::PauseLayer);
    RunFlow::HideLayer(UiLayerType::SharePauseLayer);
    // What the tutorial credited is kept, the coins the herd runs over behind the first score
    // included.
    PayReward();
    Store().SaveAll();
    StopAllRoutines();
    RunFlow::MusicForeGround();
    RunFlow::HideLayer(UiLayerType::FirstScoreLayer);
    RunFlow::HideLayer(UiLayerType::GameLayer);
    RunFlow::HideLayer(UiLayerType::GameBaseLayer);
    RunFlow::ShowLayer(UiLayerType::LoadingLayer);
    RunFlow::StopRunSound();
    RunFlow::LeaveForHub();
}
