// The run scene's flow: answers the bus from the end of loading to the way out of a run.
// It starts the run after the start animation and the mission preview, pauses and resumes
// it, pauses after a catch, hands a theme change to the driver, offers the one relive
// after a slow motion, scores the missions, makes the end-of-run ad offers, settles the
// coins, saves and reports, and replays in place or goes back to the hub. The run scene
// holds it; buttons, the queue, the UFO, the ad bridge and the game service post to it.
// What it answers as the tutorial does is in RunControllerBase.
#pragma once

#include "game/flow/RunControllerBase.h"

class GameController final : public RunControllerBase {
public:
    GameController() : RunControllerBase(UiLayerType::ScoreLayer) {}

    // Game seconds of the score sequence: before the score screen, before the settlement.
    static constexpr double ScoreLayerDelay = 0.5;
    static constexpr double SettleDelay = 0.5;
    // Game seconds of the replay: before the loading screen, under it before and after the reset.
    static constexpr double ReplayDelay = 0.5;
    static constexpr double ReplayLoadingTime = 1.0;
    static constexpr double ReplayAfterReset = 0.5;
    // Game seconds the recording switches wait.
    static constexpr double RecordDelay = 0.3;

    // Whether the run's coins are settled (this run's score sequence reached its settlement).
    bool HasSettled() const { return m_settlement == Settlement::Done; }

private:
    enum class Settlement { None, Pending, Done };

    void AddOwnHandlers() override;
    void GamePlay() override;
    void GameOver() override;
    void OpenRun() override;
    void CloseSharePause() override { GameResume(); }
    void SettleBeforeLeaving() override { Settle(); }
    engine::Routine Replay() override;

    void RealStartGame();
    void ChangeMission(ButtonClickEventArgs& e);
    void RecordSwitch();
    void DisagreeRecord();
    void ShowRecording();

    void GameReliveSkip();
    void GameAdRelive();
    void GameCoinRelive();
    void SuccessShowReliveAd();
    void FailShowReliveAd();
    void WatchAd(ButtonClickEventArgs& e);
    void WatchScoreTwiceCoinAdSuccess();
    void WatchScoreTwiceCoinAdFail();
    void WatchSpecialBoxAdSuccess();
    void WatchSpecialBoxAdFail();
    void ScoreShare();
    void ScoreGame();

    void StartRelive();
    void GameScore();
    void ScoreMission();
    void StartScore();
    // The coins of the run settled, every record saved and the game service told; once a run.
    void Settle();

    engine::Routine ToggleRecord();
    engine::Routine DropRecord();
    engine::Routine ShowRecordCache();
    engine::Routine DelayGameOver();
    engine::Routine ShowOffer(UiLayerType offer);
    engine::Routine DelayShowScoreLayer();
    engine::Routine ShareScore();

    // The run end's missions are scored once; the settlement runs once.
    bool m_scored = false;
    Settlement m_settlement = Settlement::None;
};
