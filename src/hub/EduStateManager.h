// The hub state (view, party state, open pop-up); it outlives the hub scene, so the view
// survives a run. The rest of its states join with the hub.
#pragma once

#include "frame/types/EduState.h"

class EduStateManager {
public:
    EduState State = EduState::LevelPrepare;
};
