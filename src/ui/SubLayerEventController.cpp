/*
 * Passes the animation's callback on to an event of the UiManager singleton, with null for both
 * arguments.
 */
#include "ui/SubLayerEventController.h"

#include "ui/UiManager.h"

void SubLayerEventController::HideLayerObj() {
    UiManager::Instance()->OnPartyHideObj.Raise(nullptr, nullptr);
}
