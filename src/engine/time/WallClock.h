// The wall clock the game stores and compares times with: local date and time as
// 100-nanosecond ticks since the start of year 1. The engine holds one; tests inject
// a fixed or stepped clock.
#pragma once

#include <cstdint>

namespace engine {

class WallClock {
public:
    virtual ~WallClock() = default;
    virtual std::int64_t NowTicks() const = 0;

    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    // Ticks from 0001-01-01 to 1970-01-01.
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;
};

// The device's local time.
class SystemWallClock final : public WallClock {
public:
    std::int64_t NowTicks() const override;
};

// A clock that shows what it is told; tests move it by hand.
class ManualWallClock final : public WallClock {
public:
    explicit ManualWallClock(std::int64_t ticks = UnixEpochTicks) : m_ticks(ticks) {}
    std::int64_t NowTicks() const override { return m_ticks; }
    void Set(std::int64_t ticks) { m_ticks = ticks; }
    void Advance(std::int64_t ticks) { m_ticks += ticks; }

private:
    std::int64_t m_ticks;
};

} // namespace engine
