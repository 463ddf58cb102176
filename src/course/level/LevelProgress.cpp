/*
 * Reads the tutorial flag and the rank of the run's current theme from the data manager on each
 * call, keeping no copy; a null record gives false or 0.
 */
#include "course/level/LevelProgress.h"

#include "data/DataManager.h"
#include "data/GameData.h"
#include "data/ThemeData.h"
#include "data/ThemeElementData.h"
#include "run/state/RunStateManager.h"

namespace LevelProgress {

bool HasFinishTutorial() {
    const GameData* game = DataManager::Instance()->GetGameData();
    return game != nullptr && game->HasFinishTutorial;
}

int CurThemeRank() {
    const ThemeData* themes = DataManager::Instance()->GetThemeData();
    if (themes == nullptr) {
        return 0;
    }
    return themes->GetThemeElementData(RunStateManager::Current().Theme->CurThemeType).Rank;
}

} // namespace LevelProgress
