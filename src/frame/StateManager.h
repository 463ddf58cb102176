// The run-time state shared by all scenes: the current scene, loading and run flags,
// and the six state objects, created once at start-up. Ticks the mission state every
// frame and, in the run and tutorial scenes, the run state.
#pragma once

#include "data/MissionStateManager.h"
#include "frame/AdStateManager.h"
#include "frame/PersistentSingleton.h"
#include "frame/SceneType.h"
#include "hub/EduStateManager.h"
#include "run/RunStateManager.h"
#include "run/TeachStateManager.h"
#include "ui/UiStateManager.h"

#include <memory>

class StateManager final : public PersistentSingleton<StateManager> {
public:
    void FirstInit();
    void Update() override;
    // Reports the best distance and the six achievements to the game service; the last
    // step of a run's score settlement, after every record is saved.
    void SynToServer();
    // What the scene switch does to the holder; the switch does these steps itself.
    void OnChangeScene(SceneType newType);
    bool IsInit() const { return m_isInit; }

    bool FinishLoding = false;
    SceneType CurSceneType = SceneType::AppLoaddingScene;
    std::unique_ptr<RunStateManager> RunState;
    std::unique_ptr<EduStateManager> EduState;
    std::unique_ptr<MissionStateManager> MissionState;
    std::unique_ptr<AdStateManager> AdState;
    std::unique_ptr<TeachStateManager> TeachState;
    std::unique_ptr<UiStateManager> UiState;
    bool HasInGame = false;

private:
    // False from construction until FirstInit; the object's start leaves it alone, so a
    // holder created on first use cannot lose its initialisation a frame later.
    bool m_isInit = false;
};
