/*
 * Shifts the system's UTC time by the local offset and counts it in ticks from year 1.
 */
#include "engine/time/WallClock.h"

#include <chrono>
#include <ctime>

namespace engine {

std::int64_t SystemWallClock::NowTicks() const {
    const auto now = std::chrono::system_clock::now();
    const auto sinceEpoch = std::chrono::duration_cast<std::chrono::microseconds>(now.time_since_epoch());
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // tm_gmtoff is seconds east of UTC, daylight saving included: two hours east adds
    // 72,000,000,000 ticks.
    const std::int64_t offsetTicks = static_cast<std::int64_t>(local.tm_gmtoff) * TicksPerSecond;
    return UnixEpochTicks + sinceEpoch.count() * 10 + offsetTicks;
}

} // namespace engine
