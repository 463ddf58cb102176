/*
 * Runs a tween's factor and hands its eased value to the derived class. Enabling joins the
 * animation phase, after which each Animate uses up the delay, moves m_factor, treats the ends
 * according to Style and samples. Reaching the end of a Once play leads to Finish, which disables
 * the tween before calling out.
 */
#include "engine/anim/Tweener.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/gtc/constants.hpp>

namespace engine {
namespace {

constexpr std::array<std::string_view, 4> MethodNames{"Linear", "EaseIn", "EaseOut", "EaseInOut"};
constexpr std::array<std::string_view, 3> StyleNames{"Once", "Loop", "PingPong"};

} // namespace

// Halfway, at 0.5, EaseIn gives about 0.29, EaseOut about 0.71 and EaseInOut 0.5.
float Ease(TweenMethod method, float factor) {
    const float t = std::clamp(factor, 0.0f, 1.0f);
    switch (method) {
    case TweenMethod::EaseIn:
        return 1.0f - std::cos(t * glm::half_pi<float>());
    case TweenMethod::EaseOut:
        return std::sin(t * glm::half_pi<float>());
    case TweenMethod::EaseInOut:
        return 0.5f - 0.5f * std::cos(t * glm::pi<float>());
    case TweenMethod::Linear:
        break;
    }
    return t;
}

void Tweener::LoadTweener(const FieldReader& fields) {
    Duration = fields.GetOr<float>("Duration", Duration);
    if (Duration < 0.0f) {
        fields.Fail("Duration", "must not be negative");
    }
    Delay = fields.GetOr<float>("Delay", Delay);
    if (fields.Has("Method")) {
        Method = static_cast<TweenMethod>(fields.GetEnum("Method", MethodNames));
    }
    if (fields.Has("Style")) {
        Style = static_cast<TweenStyle>(fields.GetEnum("Style", StyleNames));
    }
    m_playOnEnable = fields.GetOr<bool>("PlayOnEnable", false);
    for (const FieldReader& binding : fields.Elements("OnFinished")) {
        m_onFinished.push_back(MethodBinding::Load(binding));
    }
}

// Bindings resolve here, once the whole tree of the object has been built.
void Tweener::Awake() {
    for (MethodBinding& binding : m_onFinished) {
        binding.Resolve(*GetGameObject());
    }
    // A Play that came before Awake keeps the tween enabled even without PlayOnEnable.
    if (!m_playOnEnable && !m_playRequested) {
        SetEnabled(false);
    }
    m_delayLeft = Delay;
}

void Tweener::OnEnable() {
    JoinAnimation();
}

void Tweener::OnDisable() {
    LeaveAnimation();
}

// Turning a running tween round keeps its factor and starts no new delay. A finished Once tween
// played again in the same direction is still at its end and finishes on its first step, unless
// ResetToBeginning is called.
void Tweener::Play(bool forward) {
    m_forward = forward;
    m_playRequested = true;
    if (!Enabled()) {
        m_delayLeft = Delay;
        SetEnabled(true);
    }
}

void Tweener::ResetToBeginning() {
    m_factor = m_forward ? 0.0f : 1.0f;
    m_delayLeft = Delay;
    // Sampled at once, so the start value shows during the delay as well.
    Sample(m_factor, false);
}

void Tweener::Sample(float factor, bool finished) {
    OnSample(Ease(Method, factor), finished);
}

void Tweener::AddOnFinished(std::function<void()> callback) {
    m_callbacks.push_back(std::move(callback));
}

void Tweener::Animate(float /*scaledDelta*/, float unscaledDelta) {
    float delta = unscaledDelta;
    if (m_delayLeft > 0.0f) {
        m_delayLeft -= delta;
        if (m_delayLeft > 0.0f) {
            return;
        }
        // The part of the frame beyond the delay still counts: 0.1 s left and a 0.25 s frame move
        // the tween by 0.15 s.
        delta = -m_delayLeft;
        m_delayLeft = 0.0f;
    }
    const float step = Duration > 0.0f ? delta / Duration : 1.0f;
    float factor = m_factor + (m_forward ? step : -step);
    bool finished = false;
    switch (Style) {
    case TweenStyle::Once:
        // Only the end in the current direction finishes, so a reverse play can start from 1.
        if (m_forward ? factor >= 1.0f : factor <= 0.0f) {
            factor = std::clamp(factor, 0.0f, 1.0f);
            finished = true;
        }
        break;
    case TweenStyle::Loop:
        // Wraps both ways: 1.2 becomes 0.2, and -0.2 in reverse becomes 0.8.
        factor -= std::floor(factor);
        break;
    case TweenStyle::PingPong:
        // Reflects at each end and turns round: 1.2 becomes 0.8 in reverse. It repeats for long
        // frames, so 2.5 becomes -0.5, then 0.5 forward.
        while (factor > 1.0f || factor < 0.0f) {
            m_forward = factor < 0.0f;
            factor = m_forward ? -factor : 2.0f - factor;
        }
        break;
    }
    m_factor = factor;
    Sample(factor, finished);
    if (finished) {
        Finish();
    }
}

// Disabled first, so that a binding or callback may play the tween again.
void Tweener::Finish() {
    SetEnabled(false);
    for (std::size_t i = 0; i < m_onFinished.size(); ++i) {
        const MethodBinding& binding = m_onFinished[i];
        Guard::Call(this, "on-finished binding", [&] { binding.Invoke(); });
    }
    for (std::size_t i = 0; i < m_callbacks.size(); ++i) {
        const std::function<void()>& callback = m_callbacks[i];
        Guard::Call(this, "on-finished callback", [&] { callback(); });
    }
}

} // namespace engine
