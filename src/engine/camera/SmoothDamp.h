// Critically damped smoothing of a point towards a target: a spring that closes the gap as
// fast as it can without swinging past it, its velocity carried from frame to frame by the
// caller. Scripts call it each frame for points that follow a moving goal (the hub's pan).
#pragma once

#include <glm/vec3.hpp>

namespace engine {

// Where `current` is after `deltaTime` seconds on its way to `target`, with the velocity it
// arrives with written back to `velocity`. `smoothTime` is the spring's time scale (about the
// time to close most of the gap). The step is the spring's exact motion, so equal seconds move
// the point the same whatever the frame rate; a step that would carry it past the target stops
// it there, and so does one that leaves it at a crawl within a hundred-thousandth of the
// target's size (at least of one unit) from it. A smoothing time of 0 or less lands on the target; a step of
// 0 or less moves nothing.
glm::vec3 SmoothDamp(const glm::vec3& current, const glm::vec3& target, glm::vec3& velocity, float smoothTime,
                     float deltaTime);

} // namespace engine
