// The tutorial's progress: whether the first run still has to teach. Made once at
// start-up from the game flags; the story screen reads it.
#pragma once

enum class TeachStateType { StartGameTeach, GameTeach, FinishGameTech, FinishTech };

class TeachStateManager {
public:
    TeachStateManager();
    void FinishGameTech() { State = TeachStateType::FinishGameTech; }
    void FinishTech() { State = TeachStateType::FinishTech; }

    TeachStateType State = TeachStateType::StartGameTeach;
};
