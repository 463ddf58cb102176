#include "frame/GameService.h"

#include "engine/platform/Log.h"

#include <string>

void GameService::ReportAchievement(AchievementType achievementType, float percentage) {
    engine::Log::Info("GameService ReportAchievement " + std::to_string(static_cast<int>(achievementType)) +
                      " " + std::to_string(percentage) + "%: no game service on this platform");
}

void GameService::ReportSingleRunDistance(int distance) {
    engine::Log::Info("GameService ReportSingleRunDistance " + std::to_string(distance) +
                      ": no game service on this platform");
}
