/*
 * Looks both services up with Find, so filling the view never creates one; a missing service reads
 * as false.
 */
#include "game/EduScreenViewSource.h"

#include "game/StateManager.h"
#include "hub/EduManager.h"
#include "ui/EduScreenView.h"

void FillEduScreenView(EduScreenView& view) {
    const EduManager* hub = EduManager::Find();
    view.FinishLoading = hub && hub->NeedUpdate;
    const StateManager* states = StateManager::Find();
    view.HasInGame = states && states->HasInGame;
    // FinishLoading is true only with a live hub, so hub is not null here.
    view.StartCharacterScreenPosition =
        view.FinishLoading ? hub->GetStartCharacterScreenPosition() : std::nullopt;
}
