#include "ui/ThemeSelectLayer.h"

#include "engine/core/GameObject.h"
#include "engine/widgets/PartBinder.h"

ThemeSelectLayer::ThemeSelectLayer(const engine::PartScope& layer)
    : UiSubLayer(layer.Require<engine::Transform>("")) {
    if (engine::GameObject* object = GetGameObject()) {
        object->SetActive(false);
    }
}

void ThemeSelectLayer::Update() {}

void ThemeSelectLayer::Show(float /*delayTime*/) {
    m_show = true;
    if (engine::GameObject* object = GetGameObject()) {
        object->SetActive(true);
    }
}

void ThemeSelectLayer::Hide(float /*delayTime*/) {
    m_show = false;
    if (engine::GameObject* object = GetGameObject()) {
        object->SetActive(false);
    }
}

void ThemeSelectLayer::SelectTheme(int /*themeId*/) {}
