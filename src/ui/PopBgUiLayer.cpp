/*
 * Switches the backdrop's object off at construction, if there is one.
 */
#include "ui/PopBgUiLayer.h"

#include "engine/core/GameObject.h"

PopBgUiLayer::PopBgUiLayer(const UiLayerConfig& config) : ToggledUiLayer(config) {
    if (engine::GameObject* object = GetGameObject()) {
        object->SetActive(false);
    }
}
