/*
 * Turns an achievement report into one log line with the type as its number, and does nothing
 * else.
 */
#include "services/GameService.h"

#include "engine/platform/Log.h"

#include <string>

void GameService::ReportAchievement(AchievementType achievementType, float percentage) {
    engine::Log::Info("GameService ReportAchievement " + std::to_string(static_cast<int>(achievementType)) +
                      " " + std::to_string(percentage) + "%: no game service on this platform");
}
