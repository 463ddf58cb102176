#include "hub/EduInputManager.h"

#include "engine/input/Input.h"
#include "frame/bus/NotificationUtil.h"

void EduInputManager::Update() {
    if (engine::Input::Get().GetBackKeyDown()) {
        NotificationUtil::NoArgsMessage(MessageType::OnClickAndroidBackButton);
    }
}
