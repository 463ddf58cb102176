// The UFO's side of a theme change and of the start of a run: a scene component on the
// UFO's animator object. It answers the run start, the UFO pick-up, the end of the
// world's restyle and game over by driving the animator's `State` (1 lift off, -1 come
// down, 0 idle), and the UFO clips call back its ChangeTheme, FinishChangeTheme and
// ShowUfoLandEffect events, which move the run on.
#pragma once

#include "engine/core/Handle.h"
#include "frame/observers/MonoBehaviorObserver.h"

namespace engine {
class Animator;
}

class ThemeChangeController final : public MonoBehaviorObserver {
public:
    // The animator's State while the UFO lifts off, comes down and rests.
    static constexpr int StateLiftOff = 1;
    static constexpr int StateComeDown = -1;
    static constexpr int StateIdle = 0;
    // Scaled seconds from the start animation's landing effect to its end.
    static constexpr float StartShowFinishDelay = 0.1f;

    void Start() override;

    // Bus handlers.
    void ShowStartAnimator();
    void GameOver();
    void StartChangeTheme();
    void FinshChangeTheme();

    // Clip events.
    void ChangeTheme();
    void ShowUfoLandEffect();
    void FinishChangeTheme();

    bool IsStartShow() const { return m_startShow; }

private:
    void SetState(int state);
    // Calls the named method of this component after `seconds` of scaled time.
    void InvokeLater(const char* method, float seconds);

    engine::Handle<engine::Animator> m_animator;
    bool m_startShow = false;
};
