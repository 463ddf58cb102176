#include "frame/CustomTimeManager.h"

#include "engine/Engine.h"
#include "frame/context/GameContext.h"

void CustomTimeManager::SetFpsRate(float rate) {
    engine::Time::SetTimeScale(rate);
}

float CustomTimeManager::GetFpsRate() {
    return engine::Time::TimeScale();
}

float CustomTimeManager::GetDelateTime() {
    return engine::Time::DeltaTime() * GetFpsRate();
}

// Only finite while the rate is above zero; its one reader runs at 0.1 or more.
float CustomTimeManager::GetReleTime() {
    return engine::Time::DeltaTime() / GetFpsRate();
}

std::int64_t CustomTimeManager::GetCurTime() {
    return GameContext::Current().Engine().Clock().NowTicks();
}

int CustomTimeManager::GetCurSecond() {
    const std::int64_t ticks = GetCurTime();
    return static_cast<int>((ticks / engine::WallClock::TicksPerSecond) % 60);
}
