#include "game/EduScreenViewSource.h"

#include "hub/EduManager.h"
#include "ui/EduScreenView.h"

void FillEduScreenView(EduScreenView& view) {
    const EduManager* hub = EduManager::Find();
    view.FinishLoading = hub && hub->NeedUpdate;
    view.StartCharacterScreenPosition =
        view.FinishLoading ? hub->GetStartCharacterScreenPosition() : std::nullopt;
}
