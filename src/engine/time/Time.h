// The engine's clocks for one frame: scaled and unscaled frame time (each capped at 1/3 s),
// the time scale, the fixed step, game and real time, the frame count. The frame loop
// advances it; engine modules read it through their world, game code through Time::Get.
#pragma once

#include <cstdint>

namespace engine {

class Time {
public:
    static constexpr double MaximumDeltaTime = 1.0 / 3.0;
    static constexpr double FixedDeltaTime = 1.0 / 60.0;
    static constexpr int MaxFixedStepsPerFrame = 4;

    // The clocks of the running engine, for game code.
    static const Time& Get();
    static float DeltaTime() { return static_cast<float>(Get().m_deltaTime); }
    static float UnscaledDeltaTime() { return static_cast<float>(Get().m_unscaledDeltaTime); }
    static float TimeScale() { return Get().m_timeScale; }
    static void SetTimeScale(float scale);
    static std::uint64_t Frame() { return Get().m_frameCount; }

    // Starts a frame that took `unscaledSeconds` of real time; returns the number of
    // fixed steps the frame runs.
    int BeginFrame(double unscaledSeconds);

    float Scale() const { return m_timeScale; }
    void SetScale(float scale) { m_timeScale = scale < 0.0f ? 0.0f : scale; }
    double Delta() const { return m_deltaTime; }
    double UnscaledDelta() const { return m_unscaledDeltaTime; }
    double GameTime() const { return m_gameTime; }
    double RealTime() const { return m_realTime; }
    std::uint64_t FrameCount() const { return m_frameCount; }

private:
    float m_timeScale = 1.0f;
    double m_deltaTime = 0.0;
    double m_unscaledDeltaTime = 0.0;
    double m_gameTime = 0.0;
    double m_realTime = 0.0;
    double m_fixedAccumulator = 0.0;
    std::uint64_t m_frameCount = 0;
};

} // namespace engine
