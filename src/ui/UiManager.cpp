#include "ui/UiManager.h"

void UiManager::OnChangeScene() {
    const EventHandler handler = EventHandler::Of<&UiManager::UpdateLanguage>(this);
    RemoveEventHandler(MessageType::ChangeLanguage, handler);
    AddEventHandler(MessageType::ChangeLanguage, handler);
}
