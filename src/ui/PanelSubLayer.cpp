/*
 * Switches one object on and off as a whole, with m_show guarding against repeats. Neither
 * direction uses the delay it is given.
 */
#include "ui/PanelSubLayer.h"

#include "engine/anim/Tweener.h"
#include "engine/core/GameObject.h"

PanelSubLayer::PanelSubLayer(engine::Transform* layerTransform) : UiSubLayer(layerTransform) {
    if (engine::GameObject* object = GetGameObject()) {
        object->SetActive(false);
    }
}

void PanelSubLayer::Show(float /*delayTime*/) {
    // A second Show while shown leaves the running tweens alone instead of restarting them.
    if (m_show) {
        return;
    }
    m_show = true;
    if (engine::GameObject* object = GetGameObject()) {
        object->SetActive(true);
    }
    for (const engine::Handle<engine::Tweener>& handle : m_tweenArray) {
        // A handle that no longer resolves is passed over; the others get their direction first,
        // then the rewind.
        if (engine::Tweener* tween = handle.Get()) {
            tween->PlayForward();
            tween->ResetToBeginning();
        }
    }
}

void PanelSubLayer::Hide(float /*delayTime*/) {
    if (!m_show) {
        return;
    }
    m_show = false;
    if (engine::GameObject* object = GetGameObject()) {
        object->SetActive(false);
    }
}
