// The hub views: what the hub camera, picking and screens show. The hub's state holder
// keeps the current one; the hub screen's buttons read it to pick their look.
#pragma once

enum class EduState {
    LevelPrepare,
    Level0,
    Level1,
    Level2,
    VendingMachine,
    Party,
    RunStart,
    TutorialLevel0,
    TutorialLevel1,
    TutorialLevel2,
};
