/*
 * FirstInit creates the state objects and sets m_isInit after them; until then Update returns at
 * once, because the pointers it would follow are still null.
 */
#include "frame/StateManager.h"

void StateManager::FirstInit() {
    CurSceneType = SceneType::AppLoaddingScene;
    FinishLoding = false;
    EduState = std::make_unique<EduStateManager>();
    RunState = std::make_unique<RunStateManager>();
    MissionState = std::make_unique<MissionStateManager>();
    AdState = std::make_unique<AdStateManager>();
    TeachState = std::make_unique<TeachStateManager>();
    UiState = std::make_unique<UiStateManager>();
    m_isInit = true;
    HasInGame = false;
}

void StateManager::Update() {
    if (!m_isInit) {
        return;
    }
    MissionState->Update();
    if (CurSceneType == SceneType::RunScene || CurSceneType == SceneType::TutorialScene) {
        // The run state is updated first, so UpdateActivityMissionState runs after this frame's
        // run update.
        RunState->Update();
        MissionState->UpdateActivityMissionState();
    }
}
