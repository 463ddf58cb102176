// The run-time state shared by all scenes: the current scene, loading and run flags,
// and the six state objects, created once at start-up. Ticks the mission state every
// frame and, in the run and tutorial scenes, the run state. The state objects belong to
// the running game, so every layer can reach its own (GameContext::Get) without this holder.
#pragma once

#include "data/MissionStateManager.h"
#include "frame/observers/PersistentSingleton.h"
#include "frame/types/SceneType.h"
#include "frame/context/EduStateManager.h"
#include "run/state/RunStateManager.h"
#include "run/state/TeachStateManager.h"
#include "services/AdStateManager.h"
#include "ui/UiStateManager.h"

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
    RunStateManager* RunState = nullptr;
    EduStateManager* EduState = nullptr;
    MissionStateManager* MissionState = nullptr;
    AdStateManager* AdState = nullptr;
    TeachStateManager* TeachState = nullptr;
    UiStateManager* UiState = nullptr;
    bool HasInGame = false;

private:
    // False from construction until FirstInit; the object's start leaves it alone, so a
    // holder created on first use cannot lose its initialisation a frame later.
    bool m_isInit = false;
};
