// Time units in ticks of 100 ns, the unit of CustomTimeManager::GetCurTime. Every one is
// 64 bits wide: an hour of ticks does not fit in 32.
#pragma once

#include <cstdint>

class GlobalLongConst {
public:
    // A tenth of a second, despite its name.
    static constexpr std::int64_t TimeTransParaUSec = 1'000'000;
    static constexpr std::int64_t TimeTransParaTwiceSec = 20'000'000;
    static constexpr std::int64_t TimeTransParaSec = 10'000'000;
    static constexpr std::int64_t TimeTransParaMin = 600'000'000;
    static constexpr std::int64_t TimeTransParaHour = 36'000'000'000;
};
