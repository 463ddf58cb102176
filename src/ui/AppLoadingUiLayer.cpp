#include "ui/AppLoadingUiLayer.h"

#include "engine/core/GameObject.h"

void AppLoadingUiLayer::Show() {
    m_show = true;
}

void AppLoadingUiLayer::Hide() {
    if (!m_show) {
        return;
    }
    m_show = false;
    if (engine::GameObject* object = GetGameObject()) {
        object->SetActive(false);
    }
}
