// Where the course's AIs find the runner: the invisible leader of the queue in the run and
// tutorial scenes, else a leader set for a scene without a queue (tools, tests). The AIs
// read it at their first tick and compare world x against it.
#pragma once

namespace engine {
class Transform;
}

// Null when the scene has neither a queue nor a set leader.
engine::Transform* CourseLeaderTransform();
void SetCourseLeaderTransform(engine::Transform* leader);

// True when `object` lies more than `distance` behind `leader` along the course (+x).
bool IsBehindLeader(const engine::Transform* object, const engine::Transform* leader, float distance);
