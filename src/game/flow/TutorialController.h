// The tutorial scene's flow, a smaller twin of the run's: the run starts straight after
// the start animation, every relive is free, and the tutorial ends with the first catch of
// a new character: after its share pause the first-score screen pays the tutorial reward,
// the tutorial is marked finished and everything saved. The tutorial scene holds it.
#pragma once

#include "frame/bus/EventArgs.h"
#include "frame/observers/MonoBehaviorObserver.h"
#include "game/flow/RunFlow.h"

class TutorialController final : public MonoBehaviorObserver {
public:
    // Game seconds of the replay: before the reset, then under the loading screen.
    static constexpr double ReplayDelay = 0.4;
    static constexpr double ReplayLoadingTime = 1.0;
    static constexpr double ReplayLoadingTail = 0.1;

    void Start() override;

    // Whether the tutorial's reward is paid and its end saved.
    bool HasFinished() const { return m_reward == Reward::Paid; }

private:
    enum class Reward { None, Pending, Paid };

    void ChangeTheme();
    void GamePlay();
    void FinishShowStartAnimator();
    void GameOver();
    void FreeRelive();
    void GameRestart();
    void GamePause();
    void GameResume();
    void GameScore();
    void ChangeToEduGame();
    void MusicSwitch();
    void SoundSwitch();
    void HandleSwitch(ButtonClickEventArgs& e);
    void CatchNewCharacter(CatchNewCharacterEventArgs& e);
    void FinishSharePoster();
    void CancelSharePoster();
    void ShareCharacter();
    void OnClickAndroidBackButton();

    // The reward paid and the tutorial marked finished, once; the callers save.
    void PayReward();

    engine::Routine SharePause();
    engine::Routine ScoreRoutine();
    engine::Routine Replay();

    RunFlow m_flow;
    // A catch waits for its share pause; a game over in that wait brings it back after
    // the free relive.
    bool m_sharePausePending = false;
    bool m_reopenSharePause = false;
    // The pause on screen is the share pause.
    bool m_inSharePause = false;
    Reward m_reward = Reward::None;
    bool m_replaying = false;
};
