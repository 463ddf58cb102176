// A player's steering finger in a run of the booted game: held on an empty point of the
// screen and moved sideways, a little at a time, so that the leader drifts towards the
// nearest animal waiting ahead on the course (or, for a player who follows the coins, the
// nearest coin when no animal is in sight), never off the ground. The play tests steer with
// it between taps: it catches what the missions count and costs little under the
// sanitizers, where the dodging ScriptedPlayer reads every collider ahead each frame.
#pragma once

#include "engine/Engine.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

class CoinCollider;

// How a player steers: how far ahead animals draw the finger, whether coins lead it when
// none is in sight, and how far the leader may drift sideways in a frame.
struct SteeringStyle {
    float LookAhead = 120.0f;
    bool FollowCoins = false;
    float MaxDriftPerFrame = 0.12f;
    // The finger stops with the leader this far from the middle, short of the water, for
    // whatever runs beyond (the ground's half width).
    float KeepWithin = 8.0f;
};

// A first-time player: sees what the screen shows ahead, follows the coins the tutorial lays
// out, swipes as quickly as a thumb does and keeps off the water.
inline constexpr SteeringStyle FirstTimePlayer{40.0f, true, 0.45f, 6.5f};

class RunSteering {
public:
    explicit RunSteering(engine::Engine& engine, SteeringStyle style = {})
        : m_engine(engine), m_style(style) {}

    // Queues this frame's finger: down, moved towards the target, or lifted when the run
    // does not play or nothing waits ahead. Call before each step.
    void Steer();
    // Lifts the finger (a frame before a tap elsewhere).
    void Lift();
    bool IsDown() const { return m_down; }

private:
    bool Target(float& z);
    bool CoinTarget(const glm::vec3& leader, float& z);
    void Press(glm::vec2 at);

    engine::Engine& m_engine;
    SteeringStyle m_style;
    std::vector<CoinCollider*> m_coins;
    bool m_down = false;
    glm::vec2 m_at{0.0f};
};
