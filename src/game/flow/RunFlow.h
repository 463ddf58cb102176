// What the run scene's and the tutorial's flow controllers do the same way: the pause and
// its resume, the slow motion that leads to a relive offer, the ramp back to full speed
// after a relive, the reset of a replay in place and the way back to the hub.
// RunControllerBase holds one for both controllers, which start its routines as their own.
#pragma once

#include "engine/routine/Routine.h"
#include "frame/types/UiLayerType.h"
#include "run/state/RunGameState.h"

#include <functional>
#include <string_view>

class RunFlow {
public:
    // The slow motion of a relive offer: the rate shrinks by SlowFactor a frame until it
    // falls below ScreenRate, where the offer's screen shows and the rate shrinks by
    // FastSlowFactor down to FloorRate, at which the game runs behind the screen.
    static constexpr float SlowFactor = 0.995f;
    static constexpr float FastSlowFactor = 0.7f;
    static constexpr float ScreenRate = 0.95f;
    static constexpr float FloorRate = 0.1f;
    // After a relive the rate grows by RampFactor a frame back to 1.
    static constexpr float RampFactor = 1.03f;
    // The caption of every shared picture.
    static constexpr std::string_view ShareCaption = "Zindoro";
    // Game seconds between a catch and the share pause.
    static constexpr double SharePauseDelay = 0.4;

    static RunGameState& Game();
    static void ShowLayer(UiLayerType type);
    static void HideLayer(UiLayerType type);
    // Whether the flow showed the layer and has not hidden it since (the screens behind
    // the layers keep their own state).
    static bool IsShown(UiLayerType type);
    static void MusicBackGroud();
    static void MusicForeGround();

    // Rate 0 and state Pause, music to the background, `screen` shown. The state the pause
    // interrupted is kept for Resume (a pause inside a pause keeps the first one's).
    void Pause(UiLayerType screen);
    // Rate 0 and state Pause with the pause screen up, the music left as it is (the
    // recording switches).
    void HoldStill();
    // Rate 1; back to a theme change the pause interrupted, else Play; the drag input
    // re-armed; music to the foreground; the pause and share-pause screens hidden.
    void Resume();

    // State ReliveAnswer and the slow motion that shows `screen` (see above). A run already
    // at FloorRate or slower gets the screen at once, at FloorRate.
    static engine::Routine ReliveOffer(UiLayerType screen);
    // The relive: `screen` hidden, music up, state Play, the last runner back; then the
    // ramp to rate 1, which leaves the rate alone once the run is not in Play any more
    // (a pause came in); then the run screens shown and `afterRamp` called.
    static engine::Routine Relive(UiLayerType screen, std::function<void()> afterRamp = {});
    // A replay in place: the run's records, pools, course, run states and managers back to
    // the start of a run, music to the foreground.
    static void ResetForReplay();
    // Stops the looping run sound, so that it does not follow the player to the hub.
    static void StopRunSound();
    // The managers let go and the hub opened (its first-loading wait skipped); the last
    // step of leaving a run.
    static void LeaveForHub();
    // The reward of a completed character share: paid when one is pending, with the
    // pending mark cleared and the run records saved. Whether one was.
    static bool PayCharacterShare();
    // Marks a character share pending and shares the character camera's picture at the
    // end of the frame.
    static engine::Routine ShareCharacter();
    // Sets the steering sensitivity from a switch state (0 to 2; others are ignored).
    static void SetHandle(int state);
    // The pause screen's music and sound switches: each inverts its setting and saves it.
    static void SwitchMusic();
    static void SwitchSound();

private:
    void EnterPause();

    RunGameStateType m_interrupted = RunGameStateType::Play;
};
