// The hub state (view, party state, open pop-up); it outlives the hub scene, so the view
// survives a run. The rest of its states join with the hub.
#pragma once

#include "frame/types/EduState.h"

class EduStateManager {
public:
    EduState State = EduState::LevelPrepare;
    // The first hub entry of the game waits for the start-up loading animation; a return
    // from a run or the tutorial clears it, and the hub loads at once.
    bool IsGameFirstIn = true;
};
