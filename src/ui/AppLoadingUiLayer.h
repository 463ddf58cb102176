// The application-loading splash (layer 0): its root is on from the start, the screen
// manager shows it once at the end of start-up, and it goes away by itself on the first
// frame after the first scene has finished loading. The game tells it where that flag is.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Handle.h"
#include "ui/UiLayer.h"

class AppLoadingUiLayer final : public UiLayer {
public:
    // Whether the first scene after start-up has finished loading; set by the game at boot.
    using FinishLodingSource = bool (*)();
    static void SetFinishLodingSource(FinishLodingSource source);

    // Takes the animator on the root, if it has one.
    explicit AppLoadingUiLayer(const UiLayerConfig& config);
    // Counts as shown (the root is already on) and starts the animation of the language:
    // "state" -1 for simplified Chinese, 1 for the others.
    void Show() override;
    void Hide() override;
    // Hides once the first scene has finished loading, whether or not the animation ended.
    void Update() override;

private:
    engine::Handle<engine::Animator> m_animator;
};
