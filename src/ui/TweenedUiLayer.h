// The base of the pop-up screens that tween in and out: shown, the root switches on and
// its tween plays forward; hidden, the tween plays back and the root stays on until the
// end of that animation tells the screen manager (or at once when the root has no tween).
// Subclasses fill their widgets in OnShow.
#pragma once

#include "engine/anim/Tweener.h"
#include "engine/core/Handle.h"
#include "ui/UiLayer.h"

class TweenedUiLayer : public UiLayer {
public:
    // Takes the first tween on the root.
    explicit TweenedUiLayer(const UiLayerConfig& config);

    void Show() override;
    void Hide() override;

protected:
    // After the root is on and the tween plays forward.
    virtual void OnShow() {}

    engine::Handle<engine::Tweener> m_tween;
};
