/*
 * Flips the shown flag before touching the root, so a layer whose object is missing still keeps a
 * correct shown state.
 */
#include "ui/ToggledUiLayer.h"

#include "engine/core/GameObject.h"

void ToggledUiLayer::Show() {
    if (m_show) {
        return;
    }
    m_show = true;
    if (engine::GameObject* object = GetGameObject()) {
        object->SetActive(true);
    }
}

void ToggledUiLayer::Hide() {
    if (!m_show) {
        return;
    }
    m_show = false;
    if (engine::GameObject* object = GetGameObject()) {
        object->SetActive(false);
    }
}
