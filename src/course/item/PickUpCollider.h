// What every pick-up on the course shares: it is taken by whatever of the runner's meets it
// (the leader's capsule, an animal, the monkey troop, the rock ride), at most once per spawn,
// however many contacts one physics step reports. Pick-ups sit on the sensor layer, which
// meets only the runner's layer. The coin, meat, item box, box item and special item
// triggers derive from it; the pool's next spawn makes it takeable again.
#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class Collider;
class Transform;
} // namespace engine

class PickUpCollider : public engine::Behaviour {
public:
    void OnEnable() override { m_taken = false; }
    bool Taken() const { return m_taken; }

protected:
    // True for the first contact since the spawn; marks the pick-up taken.
    bool Take(const engine::Collider* other);
    // The queue's leader, under which the eat effects play; null outside a run.
    static engine::Transform* Leader();
    // Shows a short effect at the leader's feet.
    static void EffectAtLeader(const char* effectName, float seconds);
    void MarkTaken() { m_taken = true; }

private:
    bool m_taken = false;
};
