#include "frame/CustomTimeManager.h"

#include "engine/Engine.h"

void CustomTimeManager::SetFpsRate(float rate) {
    m_timeRate = rate;
    engine::Time::SetTimeScale(rate);
}

float CustomTimeManager::GetDelateTime() {
    return engine::Time::DeltaTime() * m_timeRate;
}

// Only finite while the rate is above zero; its one reader runs at 0.1 or more.
float CustomTimeManager::GetReleTime() {
    return engine::Time::DeltaTime() / m_timeRate;
}

std::int64_t CustomTimeManager::GetCurTime() {
    return engine::Engine::Current().Clock().NowTicks();
}

int CustomTimeManager::GetCurSecond() {
    const std::int64_t ticks = GetCurTime();
    return static_cast<int>((ticks / engine::WallClock::TicksPerSecond) % 60);
}
