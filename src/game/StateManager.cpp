/*
 * Holds plain pointers to the state objects and drives them: FirstInit has the game context build
 * and own them, Update ticks the mission and run states, and SceneManager's switch sets the scene
 * that decides whether the run is ticked. FirstInit must come before the first switch, which uses
 * RunState.
 */
#include "game/StateManager.h"

#include "data/CharacterData.h"
#include "data/DataManager.h"
#include "data/PartyData.h"
#include "data/RecordData.h"
#include "data/ThemeData.h"
#include "frame/GameService.h"
#include "frame/Util.h"
#include "frame/context/GameContext.h"

void StateManager::FirstInit() {
    CurSceneType = SceneType::AppLoaddingScene;
    FinishLoding = false;
    GameContext& game = GameContext::Current();
    EduState = &game.Emplace<EduStateManager>();
    RunState = &game.Emplace<RunStateManager>();
    MissionState = &game.Emplace<MissionStateManager>();
    AdState = &game.Emplace<AdStateManager>();
    TeachState = &game.Emplace<TeachStateManager>();
    UiState = &game.Emplace<UiStateManager>();
    m_isInit = true;
    HasInGame = false;
}

void StateManager::Update() {
    // Until FirstInit the state pointers are null, so earlier frames do nothing.
    if (!m_isInit) {
        return;
    }
    MissionState->Update();
    if (CurSceneType == SceneType::RunScene || CurSceneType == SceneType::TutorialScene) {
        RunState->Update();
        // Follows the run's tick, so the activity missions see this frame's run state.
        MissionState->UpdateActivityMissionState();
    }
}

// Unlike SceneManager::ChangeScene, this neither resets the bus nor sets HasInGame.
void StateManager::OnChangeScene(SceneType newType) {
    CurSceneType = newType;
    if (newType == SceneType::RunScene || newType == SceneType::TutorialScene) {
        RunState->Reset();
    }
}

void StateManager::SynToServer() {
    const DataManager* data = DataManager::Instance();
    const int distance = data->GetRecordData()->GetIntValue(RecordDataType::SingleMostDistance);
    const int parties = data->GetPartyData()->GetPartyNumber();
    const int islands = data->GetThemeData()->GetUnlockThemeCount();
    const int characters = data->GetCharacterData()->GetUnlockCharacterNumber();
    GameService::ReportSingleRunDistance(distance);
    using Type = GameService::AchievementType;
    Util::SynAchievement(Type::DistanceOver1000, distance, 1000);
    Util::SynAchievement(Type::DistanceOver3000, distance, 3000);
    Util::SynAchievement(Type::SportMeeting100, parties, 100);
    Util::SynAchievement(Type::SportMeeting200, parties, 200);
    // The 8 equals ThemeType::ThemeCount but is written out, so it does not follow that
    // enumeration when an island is added.
    Util::SynAchievement(Type::UnlockAllIslands, islands, 8);
    Util::SynAchievement(Type::UnlockAllCharactors, characters, 120);
}
