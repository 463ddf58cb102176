// The tutorial scene's flow, a smaller twin of the run's: the run starts straight after
// the start animation, every relive is free, and the tutorial ends with the first catch of
// a new character: after its share pause the first-score screen pays the tutorial reward,
// the tutorial is marked finished and everything saved. The tutorial scene holds it.
#pragma once

#include "game/flow/RunControllerBase.h"

class TutorialController final : public RunControllerBase {
public:
    TutorialController() : RunControllerBase(UiLayerType::FirstScoreLayer) {}

    // Game seconds of the replay: before the reset, then under the loading screen.
    static constexpr double ReplayDelay = 0.4;
    static constexpr double ReplayLoadingTime = 1.0;
    static constexpr double ReplayLoadingTail = 0.1;

    // Whether the tutorial's reward is paid and its end saved.
    bool HasFinished() const { return m_reward == Reward::Paid; }

private:
    enum class Reward { None, Pending, Paid };

    void AddOwnHandlers() override;
    void GamePlay() override;
    void GameOver() override;
    void OpenRun() override;
    void CloseSharePause() override { GameScore(); }
    void SharePauseShown() override;
    void SettleBeforeLeaving() override;
    void CatchNewCharacter(CatchNewCharacterEventArgs& e) override;
    engine::Routine Replay() override;

    void FreeRelive();
    void GameScore();
    // The reward paid and the tutorial marked finished, once; the callers save.
    void PayReward();

    engine::Routine ScoreRoutine();

    // A game over in a catch's wait for its share pause brings the pause back after the
    // free relive.
    bool m_reopenSharePause = false;
    Reward m_reward = Reward::None;
};
