#include "support/RunStart.h"

#include "run/dev/DevelopmentRun.h"

bool StepToPlay(engine::Engine& engine, int maxFrames) {
    const auto run = [&engine]() { return engine.GetWorld().FindObjectOfType<DevelopmentRun>(); };
    for (int i = 0; i < maxFrames && !(run() && run()->Started()); ++i) {
        engine.Step();
    }
    return run() && run()->Started();
}
