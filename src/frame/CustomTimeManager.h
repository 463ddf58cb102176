// The game's time rate and the clocks the game reads: the rate (also the engine's time
// scale), the game frame time (scaled once more by the rate, so game-clock motion goes
// with the square of the rate), the real frame time, and the wall clock in ticks and days.
#pragma once

#include <cstdint>

class CustomTimeManager {
public:
    static constexpr std::int64_t TicksPerDay = 864'000'000'000;

    // A new application's rate: 0 until the first scene switch sets it.
    static void Init() { m_timeRate = 0.0f; }
    static void SetFpsRate(float rate);
    static float GetFpsRate() { return m_timeRate; }
    static float GetDelateTime();
    static float GetReleTime();
    static std::int64_t GetCurTime();
    static std::int64_t GetCurDay() { return GetCurTime() / TicksPerDay; }
    static int GetCurSecond();

private:
    static inline float m_timeRate = 0.0f;
};
