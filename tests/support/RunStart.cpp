#include "support/RunStart.h"

#include "engine/core/World.h"
#include "frame/bus/NotificationUtil.h"
#include "run/MainManager.h"
#include "run/character/CharacterManager.h"
#include "run/state/RunStateManager.h"

namespace {

// Looked up, never made: asking a singleton for its instance during start-up would make one.
const MainManager* Driver(engine::Engine& engine) {
    return engine.GetWorld().FindObjectOfType<MainManager>();
}

bool InState(engine::Engine& engine, RunGameStateType state) {
    return Driver(engine) && RunStateManager::Current().Game->State == state;
}

bool Playing(engine::Engine& engine) {
    const MainManager* main = Driver(engine);
    return main && main->Character && !main->Character->QueueList().empty() &&
           InState(engine, RunGameStateType::Play);
}

} // namespace

bool StepToPlay(engine::Engine& engine, int maxFrames) {
    for (int i = 0; i < maxFrames && !Playing(engine); ++i) {
        engine.Step();
        // The start runners are queued once the start animation ended: the preview waits.
        if (InState(engine, RunGameStateType::Prepare) && Driver(engine)->Character &&
            !Driver(engine)->Character->QueueList().empty()) {
            NotificationUtil::ButtonClick("BackGameButton");
        }
    }
    return Playing(engine);
}

void StepPlaying(engine::Engine& engine, int frames) {
    for (int i = 0; i < frames; ++i) {
        engine.Step();
        if (InState(engine, RunGameStateType::Pause) &&
            RunStateManager::Current().Game->LastNewCharacterId >= 0) {
            NotificationUtil::ButtonClick("SharePauseClosedButton");
        }
    }
}
