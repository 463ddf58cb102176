/*
 * Starts at FinishTech when game data exists and HasTeach is set, otherwise at StartGameTeach.
 */
#include "run/state/TeachStateManager.h"

#include "data/DataManager.h"
#include "data/GameData.h"

TeachStateManager::TeachStateManager() {
    const GameData* game = DataManager::Instance()->GetGameData();
    State = game && game->HasTeach ? TeachStateType::FinishTech : TeachStateType::StartGameTeach;
}
