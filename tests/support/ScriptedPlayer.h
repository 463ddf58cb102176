// A headless player for run-scene tests: before each frame it reads where the leader runs,
// which knock-out colliders and which pick-ups lie ahead, picks the lane to run in (clear of
// the hazards; inside it, towards the nearest pick-up, else back towards the middle) and drags
// a finger across the headless screen to steer there, through the engine's input and the
// run's input manager like a real thumb.
#pragma once

#include "engine/Engine.h"

#include <cstdint>
#include <vector>

namespace engine {
class Collider;
}

class ScriptedPlayer {
public:
    // The ground the leader keeps to, either side of the middle, in metres.
    static constexpr float LaneLimit = 6.5f;
    // How far a hazard is kept from the leader's line, besides its own width.
    static constexpr float Margin = 1.1f;
    // Metres ahead in which a hazard must be dodged now, and in which the lane is planned.
    static constexpr float NearAhead = 22.0f;
    static constexpr float FarAhead = 75.0f;
    // The most a finger moves in one frame, in pixels.
    static constexpr float MaxFingerStep = 70.0f;

    explicit ScriptedPlayer(engine::Engine& engine);

    // Reads the world and queues this frame's touch, then steps the engine one frame, closing
    // the pause after a catch as a player would.
    void Step();
    // Reads the world and queues this frame's touch only, for a caller that steps the frame
    // itself and taps the pop-ups.
    void Steer();
    // Lifts the finger (a frame before a tap elsewhere).
    void Lift();
    bool IsDown() const { return m_fingerDown; }
    // The lane the player steers for, in z.
    float TargetZ() const { return m_targetZ; }

    // A stretch across the course, in z.
    struct Span {
        float Low;
        float High;
    };

private:
    void ReadAhead(float leaderX);
    float PickLane(float z);
    void Drag(float dz);

    engine::Engine& m_engine;
    engine::Backend& m_device;
    std::vector<engine::Collider*> m_colliders;
    std::vector<Span> m_near;
    std::vector<Span> m_far;
    std::vector<Span> m_gaps;
    // The middle of the nearest pick-up ahead, when there is one.
    float m_pickUpZ = 0.0f;
    bool m_hasPickUp = false;
    float m_targetZ = 0.0f;
    float m_fingerX = 0.0f;
    bool m_fingerDown = false;
};
