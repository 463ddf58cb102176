// A demo script, not used by the game's scenes: a drag (a finger or the held mouse) pulls
// its rigid body towards the pointer at a set speed, its flames (the particle systems under
// it) grow as the pointer leads it and shrink as the pointer trails, and each physics step
// carries it to the right by the step's time. A development scene or a test attaches it.
#pragma once

#include "engine/core/Behaviour.h"
#include "frame/dev/Boundary.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

namespace engine {
class FieldReader;
class ParticleSystem;
class Rigidbody;
} // namespace engine

class PlayerController final : public engine::Behaviour {
public:
    void Load(const engine::FieldReader& fields);
    void Awake() override;
    void Update() override;
    void FixedUpdate() override;

    // World units a second towards the pointer.
    float Speed = 5.0f;
    // The share of its length a flame gains with the pointer half a reference screen ahead
    // (and loses with it as far behind).
    float FlameTilt = 0.5f;
    // Pointer offsets are measured on this screen, so the flames answer alike on every
    // resolution.
    glm::vec2 ReferenceScreen{480.0f, 800.0f};
    Boundary boundary;

private:
    struct Flame {
        engine::ParticleSystem* System;
        float Length;
    };

    // The pointer's point on the plane through the body that faces the camera, or false
    // when nothing drags or no camera sees it.
    bool PointerTarget(glm::vec3& target, float& leadX) const;

    engine::Rigidbody* m_body = nullptr;
    std::vector<Flame> m_flames;
    // Where the pointer pulls this frame, and whether it pulls at all.
    glm::vec3 m_target{0.0f};
    bool m_dragging = false;
};
