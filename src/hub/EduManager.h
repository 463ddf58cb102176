// The hub scene's driver. When its object starts it waits, on the first hub entry of the
// game, for the start-up splash to end its animation (EduGameStartLoading), and on later
// entries not at all; then it loads the hub one step per frame, says the hub has loaded
// (the splash leaves on it) and posts EduGamePlay, or EduGameTutorial while the tutorial
// is unfinished. The hub has no islands to build yet: loading checks the tutorial in one
// frame and ends in the next.
#pragma once

#include "engine/routine/Routine.h"
#include "frame/observers/ScenePersistentSingleton.h"

class EduManager final : public ScenePersistentSingleton<EduManager> {
public:
    // What the hub learns from and tells the layers beside it, set by the game at boot:
    // whether the splash has already ended its animation (before the hub was there to
    // hear it), and where to say that the first scene has finished loading.
    struct LoadingHooks {
        bool (*SplashFinished)() = nullptr;
        void (*FinishLoading)() = nullptr;
    };
    static void SetLoadingHooks(LoadingHooks hooks);

    EduManager();
    void Start() override;

    // Starts the loading unless the hub runs already.
    void StartLoadding();

    // Loading has finished.
    bool NeedUpdate = false;

private:
    engine::Routine AsynLoading();
    bool m_loading = false;
};
