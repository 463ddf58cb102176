// The hub's state: its view, the party's stage, the open pop-up and whether this is the
// game's first hub entry. Made once at start-up and kept for the whole game, so the view
// survives a run; the hub's driver, controller, camera and screens all read it.
#pragma once

#include "frame/types/EduPupState.h"
#include "frame/types/EduState.h"
#include "frame/types/PartyState.h"

class EduStateManager {
public:
    EduState State = EduState::LevelPrepare;
    ::PartyState PartyState = ::PartyState::Closed;
    EduPupState PupState = EduPupState::NoPop;
    // The first hub entry of the game waits for the start-up loading animation; a return
    // from a run or the tutorial clears it, and the hub loads at once.
    bool IsGameFirstIn = true;
};
