// The game's time rate and the clocks the game reads: the rate (which is the engine's
// time scale, kept nowhere else), the game frame time (scaled once more by the rate, so
// game-clock motion goes with the square of the rate), the real frame time, and the wall
// clock in ticks and days.
#pragma once

#include <cstdint>

class CustomTimeManager {
public:
    static constexpr std::int64_t TicksPerDay = 864'000'000'000;

    static void SetFpsRate(float rate);
    static float GetFpsRate();
    static float GetDelateTime();
    static float GetReleTime();
    static std::int64_t GetCurTime();
    static std::int64_t GetCurDay() { return GetCurTime() / TicksPerDay; }
    static int GetCurSecond();
};
