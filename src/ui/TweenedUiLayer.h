// The base of the screens that come and go with the tween on their root: showing switches
// the root on and plays the tween forward, hiding plays it back, and the root goes off
// when the hide animation tells the screen manager it has ended. The run's pop-ups use it.
#pragma once

#include "engine/anim/Tweener.h"
#include "engine/core/Handle.h"
#include "ui/UiLayer.h"

class TweenedUiLayer : public UiLayer {
public:
    // Takes the tween on the root, if it has one.
    explicit TweenedUiLayer(const UiLayerConfig& config);

    // When hidden: shown, the root on, what the screen fills in, then the tween forward.
    void Show() override;
    // When shown: hidden and the tween played back; a root without a tween goes off at once.
    void Hide() override;

protected:
    // What the screen fills in when it shows.
    virtual void OnShow() {}
    // What the screen does after its tween has started back.
    virtual void OnHide() {}

    engine::Handle<engine::Tweener> m_tween;
};
