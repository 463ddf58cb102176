/*
 * Advances the frame clocks and turns scaled time into a bounded number of fixed steps, carrying
 * the remainder to the next frame.
 */
#include "engine/time/Time.h"

#include "engine/Engine.h"

#include <algorithm>

namespace engine {

const Time& Time::Get() {
    return Engine::Current().GetTime();
}

void Time::SetTimeScale(float scale) {
    Engine::Current().GetTime().SetScale(scale);
}

int Time::BeginFrame(double unscaledSeconds) {
    ++m_frameCount;
    m_unscaledDeltaTime = std::clamp(unscaledSeconds, 0.0, MaximumDeltaTime);
    m_deltaTime = m_unscaledDeltaTime * m_timeScale;
    m_realTime += m_unscaledDeltaTime;
    m_gameTime += m_deltaTime;
    m_fixedAccumulator += m_deltaTime;
    int steps = 0;
    // The tolerance keeps rounding from withholding a step that is due.
    while (m_fixedAccumulator + 1e-9 >= FixedDeltaTime && steps < MaxFixedStepsPerFrame) {
        m_fixedAccumulator -= FixedDeltaTime;
        ++steps;
    }
    // At the cap, at most one step stays owed: from an empty accumulator, a 1/3 s frame at scale 1
    // owes 20 steps, runs 4 and drops 15.
    if (steps == MaxFixedStepsPerFrame) {
        m_fixedAccumulator = std::min(m_fixedAccumulator, FixedDeltaTime);
    }
    return steps;
}

} // namespace engine
