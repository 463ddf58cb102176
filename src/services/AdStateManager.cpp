/*
 * Clears the ad flags and works out the gift wait from a saved start time.
 */
#include "services/AdStateManager.h"

#include "data/DataBalance.h"
#include "data/DataManager.h"
#include "data/GameData.h"
#include "frame/CustomTimeManager.h"

void AdStateManager::Init() {
    ShowWelFareLayer = false;
    WatchAdRelive = false;
}

void AdStateManager::UpdateGiftTime() {
    GameData* game = DataManager::Instance()->GetGameData();
    game->LastShowGiftTime = CustomTimeManager::GetCurTime();
    game->Save();
}

// Last gift time plus the spacing minus now: 1000 + 300 - 1100 leaves 200, and zero or less means
// the wait is over.
std::int64_t AdStateManager::GetCanGiftLastTime() const {
    const GameData* game = DataManager::Instance()->GetGameData();
    return game->LastShowGiftTime + DataBalance::Instance()->GetGiftTimeSpace() -
           CustomTimeManager::GetCurTime();
}
