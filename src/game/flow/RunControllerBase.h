// The handlers the run scene's and the tutorial's flow controllers share: the theme change,
// pause and resume, the catch of a new character and its share pause, the character share,
// the pause screen's switches, the replay in place, the way back to the hub and the back
// key. GameController and TutorialController derive from it and give the steps that differ.
#pragma once

#include "frame/bus/EventArgs.h"
#include "frame/observers/MonoBehaviorObserver.h"
#include "game/flow/RunFlow.h"

class RunControllerBase : public MonoBehaviorObserver {
public:
    // Resets the run states, registers the shared handlers, then the controller's own.
    void Start() final;

protected:
    // `scoreScreen` is the score screen the way back to the hub hides.
    explicit RunControllerBase(UiLayerType scoreScreen) : m_scoreScreen(scoreScreen) {}

    // The handlers only this controller answers.
    virtual void AddOwnHandlers() = 0;

    virtual void GamePlay() = 0;
    virtual void GameOver() = 0;
    // After the start animation: the run's own state for a new run and its first screens
    // (the queue is already filled).
    virtual void OpenRun() = 0;
    // The share pause ends: its close button, a completed character share, the back key.
    virtual void CloseSharePause() = 0;
    // The share-pause screen has just come up.
    virtual void SharePauseShown() {}
    // The run's end kept before the way back to the hub (coins, rewards, saving).
    virtual void SettleBeforeLeaving() = 0;
    // The replay after its screens are hidden.
    virtual engine::Routine Replay() = 0;

    virtual void CatchNewCharacter(CatchNewCharacterEventArgs& e);
    void GamePause();
    void GameResume();
    void ChangeToEduGame();

    // Waits the share pause's delay and pauses the run under the share-pause screen; a
    // replay tapped in the wait cancels it.
    engine::Routine SharePause();
    // Whether a share pause was waiting when its routine was stopped; the mark is cleared.
    bool TakeWaitingSharePause();
    // Hides the share-pause screen and forgets that it is up.
    void HideSharePause();

    bool IsReplaying() const { return m_replaying; }
    RunFlow& Flow() { return m_flow; }

private:
    void ChangeTheme();
    void FinishShowStartAnimator();
    void GameRestart();
    void OnClickAndroidBackButton();
    void ShareCharacter();
    void FinishSharePoster();
    void CancelSharePoster();
    void MusicSwitch();
    void SoundSwitch();
    void HandleSwitch(ButtonClickEventArgs& e);

    const UiLayerType m_scoreScreen;
    RunFlow m_flow;
    // A replay is under way: the old run's game over or catch may not cancel it.
    bool m_replaying = false;
    // The share pause's routine is in its wait.
    bool m_sharePauseWaiting = false;
    // The pause on screen is the share pause.
    bool m_inSharePause = false;
};
