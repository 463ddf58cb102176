// Brings the run scene of a booted game to its first frame of play, the way a player gets
// there: the tests that drive a run step through start-up and the run's opening with it.
#pragma once

#include "engine/Engine.h"

// Steps `engine` (at most `maxFrames` frames) until the run plays with its queue filled;
// false when it never did.
bool StepToPlay(engine::Engine& engine, int maxFrames = 900);
