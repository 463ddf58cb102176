/*
 * Puts every run flag back to its starting value for both construction and Reset; only CanRecord
 * is asked from GameService each time.
 */
#include "run/state/RunGameState.h"

#include "frame/GameService.h"

void RunGameState::Init() {
    AllCharacterDeadTime = 0;
    GameOver = false;
    TwiceScore = false;
    IsRecord = false;
    HasRecordCache = false;
    IsShowRecordCache = false;
    WatchMustReliveAd = true;
    LastNewCharacterId = -1;
    State = RunGameStateType::Prepare;
    CanRecord = GameService::IsSupportReplay();
}
