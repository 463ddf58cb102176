// The base of the tweens: a factor that runs from 0 to 1 (forward) or back (reverse)
// over Duration seconds of unscaled time after Delay, eased, once, looping or ping-pong.
// A tween plays while it is enabled and its object is active; a finished tween
// disables itself and calls its on-finished bindings and callbacks once.
#pragma once

#include "engine/anim/AnimatedBehaviour.h"
#include "engine/core/MethodBinding.h"

#include <functional>
#include <vector>

namespace engine {

class FieldReader;

enum class TweenMethod { Linear, EaseIn, EaseOut, EaseInOut };
enum class TweenStyle { Once, Loop, PingPong };

// The eased value of a factor in [0, 1].
float Ease(TweenMethod method, float factor);

class Tweener : public AnimatedBehaviour {
public:
    float Duration = 1.0f;
    float Delay = 0.0f;
    TweenMethod Method = TweenMethod::Linear;
    TweenStyle Style = TweenStyle::Once;

    float Factor() const { return m_factor; }
    bool PlaysForward() const { return m_forward; }

    // Plays from the current factor in the given direction (enabling the tween). The
    // delay is waited first when the tween was not playing.
    void Play(bool forward);
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    // Back to the start of the current direction (factor 0 forward, 1 in reverse) and
    // the delay to wait again; a playing tween goes on playing from there.
    void ResetToBeginning();
    // Shows the tween at `factor` (eased); `finished` tells the end of a play.
    void Sample(float factor, bool finished);
    // Called after the content's on-finished bindings at every finish.
    void AddOnFinished(std::function<void()> callback);

    void Awake() final;
    void OnEnable() final;
    void OnDisable() final;
    void Animate(float scaledDelta, float unscaledDelta) final;

protected:
    Tweener() = default;
    // The fields of every tween: Duration, Delay, Method, Style, PlayOnEnable (the tween
    // starts playing forward when its object is active; otherwise it waits for a Play)
    // and OnFinished (an array of method bindings).
    void LoadTweener(const FieldReader& fields);
    // Applies the eased value (0 at From, 1 at To).
    virtual void OnSample(float value, bool finished) = 0;

private:
    void Finish();

    float m_factor = 0.0f;
    float m_delayLeft = 0.0f;
    bool m_forward = true;
    bool m_playOnEnable = false;
    bool m_playRequested = false;
    std::vector<MethodBinding> m_onFinished;
    std::vector<std::function<void()>> m_callbacks;
};

} // namespace engine
