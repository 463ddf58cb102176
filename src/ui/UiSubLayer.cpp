/*
 * Gathers the tweens of a panel's children once, when built, and turns a delay into a show or a
 * hide.
 */
#include "ui/UiSubLayer.h"

#include "engine/anim/Tweener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

UiSubLayer::UiSubLayer(engine::Transform* layerTransform) : m_layerTransform(layerTransform) {
    if (!layerTransform) {
        return;
    }
    // Only direct children are searched, not the root itself or anything deeper.
    for (const engine::Transform* child : layerTransform->Children()) {
        for (const auto& component : child->GetGameObject()->Components()) {
            if (auto* tween = dynamic_cast<engine::Tweener*>(component.get())) {
                m_tweenArray.emplace_back(tween);
            }
        }
    }
}

void UiSubLayer::UpdateShowState(float delayTime) {
    // A delay of -1 or less hides, 0 or more shows, and -0.5 changes nothing.
    if (delayTime <= -1.0f) {
        Hide(delayTime);
    } else if (delayTime >= 0.0f) {
        Show(delayTime);
    }
}

engine::GameObject* UiSubLayer::GetGameObject() const {
    const engine::Transform* transform = m_layerTransform.Get();
    return transform ? transform->GetGameObject() : nullptr;
}
