/*
 * Orders the steps around the root's tween so that content is in place before the motion starts.
 * The shown flag changes first in both directions, so OnShow and OnHide already see the new state.
 */
#include "ui/TweenedUiLayer.h"

#include "engine/core/GameObject.h"

TweenedUiLayer::TweenedUiLayer(const UiLayerConfig& config) : UiLayer(config) {
    if (const engine::GameObject* object = GetGameObject()) {
        m_tween = object->GetComponent<engine::Tweener>();
    }
}

void TweenedUiLayer::Show() {
    if (m_show) {
        return;
    }
    m_show = true;
    if (engine::GameObject* object = GetGameObject()) {
        object->SetActive(true);
    }
    OnShow();
    if (engine::Tweener* tween = m_tween.Get()) {
        tween->PlayForward();
    }
}

void TweenedUiLayer::Hide() {
    if (!m_show) {
        return;
    }
    m_show = false;
    // With a tween the root must stay on here, or the hide animation would vanish at its first
    // frame.
    if (engine::Tweener* tween = m_tween.Get()) {
        tween->PlayReverse();
    } else if (engine::GameObject* object = GetGameObject()) {
        object->SetActive(false);
    }
    OnHide();
}
