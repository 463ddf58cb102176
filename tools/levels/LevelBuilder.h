// The level configuration of the run: the eleven layers, their stages and choice sets, and
// the group sets built from the authored patterns, and the tutorial's. main.cpp writes them
// where the game loads "Level/LevelConfig" and "Level/TutorialLevelConfig"; the pool plan
// sizes the pools from the run's.
#pragma once

#include <nlohmann/json.hpp>

namespace levels {

using json = nlohmann::json;

// The leader's pace: 58 m/s, rising to 75 m/s between 200 m and 2000 m.
inline constexpr float StartSpeed = 58.0f;
inline constexpr float TopSpeed = 75.0f;
inline constexpr float SpeedUpFrom = 200.0f;
inline constexpr float SpeedUpTo = 2000.0f;
// The mix-obstacle layer's group step and how long its first, gentle stage lasts.
inline constexpr float MixGroupStep = 50.0f;
inline constexpr float GentleSeconds = 60.0f;
// The groups of each rest stage between the rising mixes: breathers with the odd gentle set,
// the course's calm stretches.
inline constexpr int RestGroups = 8;

// Metres run in the first `seconds` of a run.
float RunDistance(float seconds);

json BuildLevelConfig();
// The tutorial scene's: the same scenery, and a mix-obstacle layer that lays the tutorial's
// lessons where its messages speak of them.
json BuildTutorialLevelConfig();

} // namespace levels
