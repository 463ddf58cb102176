/*
 * Passes the ends of animations on to the rest of the program, by message, by event or through the
 * screen manager, and keeps no state of its own.
 */
#include "ui/UIEventController.h"

#include "engine/platform/Log.h"
#include "frame/bus/NotificationUtil.h"
#include "frame/context/GameContext.h"
#include "ui/UiManager.h"
#include "ui/UiStateManager.h"

void UIEventController::FinishShowFirstLoading() {
    engine::Log::Info("------FinishShowFirstLoading-------");
    // Set before the message goes out, so a handler that reads the flag finds it true.
    GameContext::Current().Get<UiStateManager>().HasFinishShowFirstLoading = true;
    NotificationUtil::NoArgsMessage(MessageType::EduGameStartLoading);
}

void UIEventController::FinishShowPartyScore() {
    UiManager::Instance()->OnFinishShowPartyScore.Raise(nullptr, nullptr);
}

void UIEventController::HideLayerObj(UiLayerType layerType) {
    UiManager::Instance()->RaiseHideLayerObj(layerType);
}
