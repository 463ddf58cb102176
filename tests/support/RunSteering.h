// A player's steering finger in a run of the booted game: held on an empty point of the
// screen and moved sideways, a little at a time, so that the leader drifts towards the
// nearest animal waiting ahead on the course. The play tests steer with it between taps: it
// catches what the missions count and costs little under the sanitizers, where the dodging
// ScriptedPlayer reads every collider ahead each frame.
#pragma once

#include "engine/Engine.h"

#include <glm/vec2.hpp>

class RunSteering {
public:
    // The leader's sideways drift is capped at this many world units a frame.
    static constexpr float MaxDriftPerFrame = 0.12f;
    // Animals farther ahead than this are not aimed at yet.
    static constexpr float LookAhead = 120.0f;
    // The ground's half width: for an animal beside the course the finger stops at the
    // ground's edge, short of the water.
    static constexpr float GroundHalfWidth = 8.0f;

    explicit RunSteering(engine::Engine& engine) : m_engine(engine) {}

    // Queues this frame's finger: down, moved towards the target, or lifted when the run
    // does not play or nothing waits ahead. Call before each step.
    void Steer();
    // Lifts the finger (a frame before a tap elsewhere).
    void Lift();
    bool IsDown() const { return m_down; }

private:
    bool Target(float& z) const;
    void Press(glm::vec2 at);

    engine::Engine& m_engine;
    bool m_down = false;
    glm::vec2 m_at{0.0f};
};
