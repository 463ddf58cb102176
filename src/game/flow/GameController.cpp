/*
 * Drives a run from its start to its settlement as a chain of message handlers and timed routines.
 * OpenRun clears the per-run flags and holds game time, RealStartGame releases it, and GameOver
 * leads to the relive offer or straight to DelayGameOver. GameScore then scores the missions and
 * reaches StartScore directly or through an ad offer, whose result message calls it.
 * DelayShowScoreLayer marks the settlement as pending and Settle carries it out. Steps often
 * replace each other by stopping all routines, so the flags, not the routines, remember what is
 * already done.
 */
#include "game/flow/GameController.h"

#include "data/DataBalance.h"
#include "data/DataManager.h"
#include "data/GameData.h"
#include "data/MissionData.h"
#include "data/PopularityData.h"
#include "data/RecordData.h"
#include "engine/platform/Log.h"
#include "frame/CustomTimeManager.h"
#include "frame/GameService.h"
#include "frame/Util.h"
#include "frame/bus/NotificationUtil.h"
#include "frame/types/AdPoint.h"
#include "game/StateManager.h"
#include "run/MainManager.h"
#include "run/input/InputManager.h"
#include "run/state/RunStateManager.h"
#include "services/AdManager.h"

#include <string>

namespace {

RunStateManager& Run() {
    return RunStateManager::Current();
}

DataManager& Store() {
    return *DataManager::Instance();
}

AdStateManager& AdState() {
    return *StateManager::Instance()->AdState;
}

} // namespace

// The base class calls this at the end of its Start, so these handlers come on top of the shared
// ones.
void GameController::AddOwnHandlers() {
    using M = MessageType;
    using C = GameController;
    AddEventHandler(M::GameReliveSkip, EventHandler::Of<&C::GameReliveSkip>(this));
    AddEventHandler(M::GameAdRelive, EventHandler::Of<&C::GameAdRelive>(this));
    AddEventHandler(M::GameCoinRelive, EventHandler::Of<&C::GameCoinRelive>(this));
    AddEventHandler(M::DisagreeRecord, EventHandler::Of<&C::DisagreeRecord>(this));
    AddEventHandler(M::RecordSwitch, EventHandler::Of<&C::RecordSwitch>(this));
    AddEventHandler(M::ShowRecord, EventHandler::Of<&C::ShowRecording>(this));
    AddEventHandler(M::RealStartGame, EventHandler::Of<&C::RealStartGame>(this));
    AddEventHandler(M::ChangeMission, EventHandler::Of<M::ChangeMission, &C::ChangeMission>(this));
    AddEventHandler(M::ShareGame, EventHandler::Of<&C::ScoreShare>(this));
    AddEventHandler(M::ScoreGame, EventHandler::Of<&C::ScoreGame>(this));
    AddEventHandler(M::WatchAd, EventHandler::Of<M::WatchAd, &C::WatchAd>(this));
    AddEventHandler(M::WatchAdReliveSuccess, EventHandler::Of<&C::SuccessShowReliveAd>(this));
    AddEventHandler(M::WatchAdReliveFail, EventHandler::Of<&C::FailShowReliveAd>(this));
    AddEventHandler(M::WatchScoreTwiceCoinAdSuccess,
                    EventHandler::Of<&C::WatchScoreTwiceCoinAdSuccess>(this));
    AddEventHandler(M::WatchScoreTwiceCoinAdFail, EventHandler::Of<&C::WatchScoreTwiceCoinAdFail>(this));
    AddEventHandler(M::WatchSpecialBoxAdSuccess, EventHandler::Of<&C::WatchSpecialBoxAdSuccess>(this));
    AddEventHandler(M::WatchSpecialBoxAdFail, EventHandler::Of<&C::WatchSpecialBoxAdFail>(this));
}

// The start of a run.

void GameController::GamePlay() {
    CustomTimeManager::SetFpsRate(1.0f);
    Store().GetRecordData()->ResetUnPersistedData();
    // A run opened as the first scene (the development switch) still has the start-up
    // loading screen up; from the hub this is already set.
    StateManager::Instance()->FinishLoding = true;
    RunFlow::HideLayer(UiLayerType::LoadingLayer);
    // The run does not open yet: the base class waits for FinishShowStartAnimator and then calls
    // OpenRun.
    NotificationUtil::NoArgsMessage(MessageType::ShowStartAnimator);
}

void GameController::OpenRun() {
    // Both flags belong to one run. They are cleared here and not when a replay is tapped, because
    // Replay still has to settle the old run through m_settlement.
    m_scored = false;
    m_settlement = Settlement::None;
    // The rate of 0 holds game time while the mission preview is up; RealStartGame sets it back to
    // 1.
    CustomTimeManager::SetFpsRate(0.0f);
    RunFlow::Game().Prepare();
    RunFlow::MusicBackGroud();
    RunFlow::ShowLayer(UiLayerType::StartShowMissionLayer);
}

void GameController::RealStartGame() {
    CustomTimeManager::SetFpsRate(1.0f);
    // The main manager or its input may be absent; the run then starts without the focus call.
    if (MainManager* main = MainManager::Find(); main && main->Input) {
        main->Input->OnFocus();
    }
    RunFlow::MusicForeGround();
    RunFlow::Game().Play();
    RunFlow::HideLayer(UiLayerType::StartShowMissionLayer);
    RunFlow::ShowLayer(UiLayerType::GameLayer);
    RunFlow::ShowLayer(UiLayerType::GameBaseLayer);
}

// The pause screen's mission change and recording switches.

void GameController::ChangeMission(ButtonClickEventArgs& e) {
    StateManager::Instance()->MissionState->PayReplaceMission(e.State);
}

void GameController::RecordSwitch() {
    Flow().HoldStill();
    StartRoutine(ToggleRecord());
}

engine::Routine GameController::ToggleRecord() {
    co_await engine::WaitForSeconds(RecordDelay);
    RunGameState& game = RunFlow::Game();
    // The old value goes into the cache flag before the flip: stopping a recording (IsRecord true)
    // leaves HasRecordCache true, and starting one (IsRecord false) clears it.
    game.HasRecordCache = game.IsRecord;
    game.IsRecord = !game.IsRecord;
}

void GameController::DisagreeRecord() {
    Flow().HoldStill();
    StartRoutine(DropRecord());
}

engine::Routine GameController::DropRecord() {
    co_await engine::WaitForEndOfFrame();
    RunGameState& game = RunFlow::Game();
    // Unlike the toggle, dropping a running recording leaves no cache flag behind. If none is
    // running, the flag of an earlier recording stays as it was.
    if (game.IsRecord) {
        game.IsRecord = false;
        game.HasRecordCache = false;
    }
}

void GameController::ShowRecording() {
    // The flag stays up for RecordDelay, 0.3 game seconds, and taps in that time start no second
    // routine.
    if (!RunFlow::Game().IsShowRecordCache) {
        StartRoutine(ShowRecordCache());
    }
}

engine::Routine GameController::ShowRecordCache() {
    RunFlow::Game().IsShowRecordCache = true;
    co_await engine::WaitForSeconds(RecordDelay);
    RunFlow::Game().IsShowRecordCache = false;
}

// The run end: relive offer, relive, game over.

void GameController::GameOver() {
    // During a replay, StopAllRoutines below would end the Replay routine halfway.
    if (IsReplaying()) {
        return;
    }
    const RunGameState& game = RunFlow::Game();
    // Both conditions must hold. The time test is strict, so a run of exactly ReliveMinTime gets
    // no offer, and with AllCharacterDeadTime at 2 there is none however long the run was.
    const bool offer = game.AllCharacterDeadTime <= 1 &&
                       DataBalance::Instance()->Config.ReliveMinTime < Run().Record->GetCurRunTime();
    StopAllRoutines();
    if (offer) {
        StartRoutine(RunFlow::ReliveOffer(UiLayerType::ReliveLayer));
    } else {
        StartRoutine(DelayGameOver());
    }
}

void GameController::GameReliveSkip() {
    RunFlow::HideLayer(UiLayerType::ReliveLayer);
    // Ends the offer's routine, so none of its remaining steps can follow the refusal.
    StopAllRoutines();
    StartRoutine(DelayGameOver());
}

// A relive answers the offer; a second tap on the relive screen finds the run playing.
void GameController::GameAdRelive() {
    if (RunFlow::Game().State != RunGameStateType::ReliveAnswer) {
        return;
    }
    // The ad is owed, not shown now: the run goes on first, and DelayGameOver asks for the ad when
    // it ends.
    AdState().WatchAdRelive = true;
    StartRelive();
}

void GameController::GameCoinRelive() {
    if (RunFlow::Game().State != RunGameStateType::ReliveAnswer) {
        return;
    }
    RecordData* records = Store().GetRecordData();
    const int price = DataBalance::Instance()->RelivePrice();
    if (records->GlobalCoinNum() >= price) {
        records->SetGlobalCoinNum(records->GlobalCoinNum() - price);
        records->Save();
    }
    StartRelive();
}

// Shared by both relive handlers. Stopping the routines first ends an offer still in progress, so
// it cannot act on the revived run.
void GameController::StartRelive() {
    StopAllRoutines();
    StartRoutine(RunFlow::Relive(UiLayerType::ReliveLayer), "DelayRelive");
    Run().Record->AddReliveNumber();
}

engine::Routine GameController::DelayGameOver() {
    RunGameState& game = RunFlow::Game();
    // The run is over from here: a pause or the back key in the frames before the score
    // would leave the pause screen under it.
    game.BeforeScore();
    co_await engine::WaitForEndOfFrame();
    // A recording still running is stopped and kept as a cache, and one more frame passes before
    // the ad or the score follows.
    if (game.IsRecord) {
        game.IsRecord = false;
        game.HasRecordCache = true;
        co_await engine::WaitForEndOfFrame();
    }
    AdStateManager& ads = AdState();
    // The flag is cleared before the request, so the owed ad is asked for once. Scoring then waits
    // for the result: SuccessShowReliveAd or FailShowReliveAd calls GameScore.
    if (ads.WatchAdRelive) {
        ads.WatchAdRelive = false;
        // The bridge answers every request, also one it cannot show (as a failure).
        AdManager::WatchAd(AdPoint::Resurgence);
    } else {
        GameScore();
    }
}

// Scoring: the missions, the end-of-run offers, the score screen and the settlement.

void GameController::SuccessShowReliveAd() {
    // The result matters beyond this step: GameScore makes its offers, and Settle adds the mission
    // coins, only while this is true.
    RunFlow::Game().WatchMustReliveAd = true;
    GameScore();
}

void GameController::FailShowReliveAd() {
    RunFlow::Game().WatchMustReliveAd = false;
    GameScore();
}

void GameController::GameScore() {
    // A second ad result for the same run ends here, so its missions are not scored again.
    if (m_scored) {
        return;
    }
    ScoreMission();
    const bool owesNothing = RunFlow::Game().WatchMustReliveAd;
    // At most one offer is made, and the special box goes first. The doubling offer also needs a
    // mission reward above 0. If neither applies, the score sequence starts at once.
    if (owesNothing && AdManager::HasCacheAd(AdPoint::SpecialBox) && Run().Item->HasUseBigBox) {
        StartRoutine(ShowOffer(UiLayerType::OpenBoxLayer));
    } else if (owesNothing && AdManager::HasCacheAd(AdPoint::Doubleup) &&
               Store().GetMissionData()->GetAllScoreAchieve() > 0) {
        StartRoutine(ShowOffer(UiLayerType::DoubleupLayer));
    } else {
        StartScore();
    }
}

void GameController::ScoreMission() {
    m_scored = true;
    MissionStateManager& missions = *StateManager::Instance()->MissionState;
    missions.OnMissionScoreFinish();
    missions.OnMissionUnScoreReset();
}

engine::Routine GameController::ShowOffer(UiLayerType offer) {
    co_await engine::WaitForEndOfFrame();
    RunFlow::Game().BeforeScore();
    RunFlow::ShowLayer(offer);
}

void GameController::WatchAd(ButtonClickEventArgs& e) {
    // Both ends of the range are valid. The check stands in for the cast below, which would accept
    // any number.
    if (e.State < static_cast<int>(AdPoint::Gift) || e.State > static_cast<int>(AdPoint::StartMenu)) {
        engine::Log::Error("GameController: WatchAd for no ad point " + std::to_string(e.State));
        return;
    }
    AdManager::WatchAd(static_cast<AdPoint>(e.State));
}

void GameController::WatchScoreTwiceCoinAdSuccess() {
    // Both results of this ad write the flag, so a value left from before cannot decide this run's
    // settlement.
    RunFlow::Game().TwiceScore = true;
    StartScore();
}

void GameController::WatchScoreTwiceCoinAdFail() {
    RunFlow::Game().TwiceScore = false;
    StartScore();
}

void GameController::WatchSpecialBoxAdSuccess() {
    // The box is opened and its coins are paid only if no relive ad is owed; the score follows
    // either way.
    if (RunFlow::Game().WatchMustReliveAd) {
        RecordData* records = Store().GetRecordData();
        records->SetGlobalCoinNum(records->GlobalCoinNum() +
                                  DataBalance::Instance()->GetLastSpecialBoxItem(1));
        records->Save();
        PopularityData* popularity = Store().GetPopularityData();
        popularity->OpenSpecialBox();
        popularity->Save();
    }
    StartScore();
}

void GameController::WatchSpecialBoxAdFail() {
    StartScore();
}

// The only way into the score sequence. Routines are stopped first, so a repeated call starts the
// sequence over instead of running two side by side.
void GameController::StartScore() {
    StopAllRoutines();
    StartRoutine(DelayShowScoreLayer(), "DelayShowScoreLayer");
}

engine::Routine GameController::DelayShowScoreLayer() {
    RunFlow::Game().Score();
    RunFlow::HideLayer(UiLayerType::OpenBoxLayer);
    RunFlow::HideLayer(UiLayerType::DoubleupLayer);
    // The waits below count game seconds, so a rate left at 0 would hold the sequence here.
    CustomTimeManager::SetFpsRate(1.0f);
    // Only None moves on to Pending, so a sequence started again after the settlement cannot
    // reopen it.
    if (m_settlement == Settlement::None) {
        m_settlement = Settlement::Pending;
    }
    co_await engine::WaitForSeconds(ScoreLayerDelay);
    // A replay tapped this early lets the settlement come, but not the screen again.
    if (!IsReplaying()) {
        RunFlow::ShowLayer(UiLayerType::ScoreLayer);
    }
    // With both delays at 0.5, the screen comes at 0.5 and the settlement at 1.0 game seconds. A
    // player who leaves for the hub sooner is settled through SettleBeforeLeaving.
    co_await engine::WaitForSeconds(SettleDelay);
    Settle();
}

void GameController::Settle() {
    // None means the score sequence has not begun, so a run left or replayed from the pause screen
    // settles nothing. Done means it has already happened.
    if (m_settlement != Settlement::Pending) {
        return;
    }
    m_settlement = Settlement::Done;
    const RunGameState& game = RunFlow::Game();
    RunRecordState& record = *Run().Record;
    if (game.WatchMustReliveAd) {
        record.AddCoin(Store().GetMissionData()->GetAllScoreAchieve());
        if (game.TwiceScore) {
            record.TwiceCoin();
        }
        record.TwiceCoin();
    } else {
        record.BackCoin();
    }
    // Saving comes after the coin changes, so the stored records include them.
    Store().SaveAll();
    StateManager::Instance()->SynToServer();
}

void GameController::ScoreShare() {
    StartRoutine(ShareScore());
}

engine::Routine GameController::ShareScore() {
    co_await engine::WaitForEndOfFrame();
    GameService::ShareImage(RunFlow::ShareCaption, Util::CaptureScreenshotAll());
}

void GameController::ScoreGame() {
    Store().GetGameData()->HasScoreGame = true;
}

// The replay in place: the old run settled under the loading screen, then a fresh one.

engine::Routine GameController::Replay() {
    // Counted from the start of this routine, the loading screen comes up at 0.5 game seconds, the
    // old run is settled and reset at 1.5, and the loading screen goes at 2.0.
    co_await engine::WaitForSeconds(ReplayDelay);
    RunFlow::ShowLayer(UiLayerType::LoadingLayer);
    co_await engine::WaitForSeconds(ReplayLoadingTime);
    // Must come before the reset, because it works on the old run's record. If the score sequence
    // got there first, it does nothing.
    Settle();
    RunFlow::ResetForReplay();
    co_await engine::WaitForSeconds(ReplayAfterReset);
    RunFlow::HideLayer(UiLayerType::LoadingLayer);
    NotificationUtil::NoArgsMessage(MessageType::ShowStartAnimator);
}
