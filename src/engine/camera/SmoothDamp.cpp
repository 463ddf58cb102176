#include "engine/camera/SmoothDamp.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace engine {
namespace {

// The share of the target's size within which a point at a crawl is at rest.
constexpr float RestShare = 1e-5f;

float Largest(const glm::vec3& v) {
    return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)});
}

} // namespace

glm::vec3 SmoothDamp(const glm::vec3& current, const glm::vec3& target, glm::vec3& velocity, float smoothTime,
                     float deltaTime) {
    if (!(deltaTime > 0.0f)) {
        return current;
    }
    if (!(smoothTime > 0.0f)) {
        velocity = glm::vec3(0.0f);
        return target;
    }
    // The gap y obeys y'' = -w^2 y - 2w y', whose motion from (y0, v0) is
    // y(t) = (y0 + (v0 + w y0) t) e^(-w t) and v(t) = (v0 - w (v0 + w y0) t) e^(-w t).
    const float w = 2.0f / smoothTime;
    const float decay = std::exp(-w * deltaTime);
    const glm::vec3 gap = current - target;
    const glm::vec3 push = velocity + w * gap;
    const glm::vec3 next = (gap + push * deltaTime) * decay;
    if (glm::dot(gap, next) < 0.0f) {
        velocity = glm::vec3(0.0f);
        return target;
    }
    velocity = (velocity - w * deltaTime * push) * decay;
    // Floats cannot close the last ulps of the gap: within a hair of the target, at a crawl,
    // the point has arrived.
    const float hair = RestShare * std::max(1.0f, Largest(target));
    if (Largest(next) <= hair && Largest(velocity) * smoothTime <= hair) {
        velocity = glm::vec3(0.0f);
        return target;
    }
    return target + next;
}

} // namespace engine
