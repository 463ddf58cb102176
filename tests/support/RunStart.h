// Brings the run or tutorial scene of a booted game to its first frame of play, the way a
// player gets there: start-up, the start animation and, in a run, the mission preview's
// start button. The tests that drive a run step through the run's opening with it.
#pragma once

#include "engine/Engine.h"

// Steps `engine` (at most `maxFrames` frames) until the run plays with its queue filled,
// pressing the mission preview's "BackGameButton" when the run waits on it; false when it
// never played.
bool StepToPlay(engine::Engine& engine, int maxFrames = 900);

// Steps `engine` `frames` frames as a player who closes the share pause after every catch
// of a new character at once.
void StepPlaying(engine::Engine& engine, int frames = 1);
