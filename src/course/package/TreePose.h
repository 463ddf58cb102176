// The first pose of a tree-like copy (trees, easter-egg trees) and its rigid body: frozen
// while the copy waits in its pool, free while it is shown so that runners can knock it
// about, and back in its first pose on return.
#pragma once

#include "engine/core/Handle.h"
#include "engine/physics/Rigidbody.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

struct PrefabElement;

class TreePose {
public:
    // Reads the copy's local position, world rotation and rigid body, and freezes the body.
    void Read(const PrefabElement& element);
    // Reads the body only: a copy left shown keeps the first pose read before.
    void ReadBody(const PrefabElement& element);
    void Free();
    void Freeze();
    // First pose, body frozen and at rest.
    void Restore(const PrefabElement& element);

private:
    engine::Handle<engine::Rigidbody> m_body;
    glm::vec3 m_localPosition{0.0f};
    glm::quat m_rotation{1.0f, 0.0f, 0.0f, 0.0f};
};
