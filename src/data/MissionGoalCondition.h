// Whether a mission goal is reached by the watched value growing by at least the goal
// (More) or by at most the goal (Less). Configured per goal in the mission asset.
#pragma once

enum class MissionGoalCondition {
    More,
    Less,
};
