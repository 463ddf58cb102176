// Where one queue slot stands this frame: the spot on the leader's recorded path that the
// path cache worked out for it. The path cache owns one per slot; the queue copies them
// into its members every frame.
#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

struct CharacterTransformMessage {
    glm::vec3 Position{0.0f};
    glm::quat Rotation{1.0f, 0.0f, 0.0f, 0.0f};
};
