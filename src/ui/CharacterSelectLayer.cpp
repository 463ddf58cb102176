#include "ui/CharacterSelectLayer.h"

#include "engine/core/GameObject.h"
#include "engine/widgets/PartBinder.h"

CharacterSelectLayer::CharacterSelectLayer(const engine::PartScope& layer)
    : UiSubLayer(layer.Require<engine::Transform>("")) {
    if (engine::GameObject* object = GetGameObject()) {
        object->SetActive(false);
    }
}

void CharacterSelectLayer::Update() {}

void CharacterSelectLayer::Show(float /*delayTime*/) {
    m_show = true;
    if (engine::GameObject* object = GetGameObject()) {
        object->SetActive(true);
    }
}

void CharacterSelectLayer::Hide(float /*delayTime*/) {
    m_show = false;
    if (engine::GameObject* object = GetGameObject()) {
        object->SetActive(false);
    }
}

void CharacterSelectLayer::SelectCharacter(int /*characterId*/) {}
