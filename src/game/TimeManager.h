// Runs the start-up: when its object starts it keeps the screen awake and runs the
// stepped routine DelayStartGame, one step per frame, which initialises the services
// in a fixed order and hands over to the scene manager.
#pragma once

#include "engine/routine/Routine.h"
#include "frame/observers/PersistentSingleton.h"

class TimeManager final : public PersistentSingleton<TimeManager> {
public:
    TimeManager();
    void Start() override;

    // True once the last start-up step has run.
    bool FirstInitFinish = false;

private:
    engine::Routine DelayStartGame();
};
