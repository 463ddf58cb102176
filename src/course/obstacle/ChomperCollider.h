// The contacts of a biting plant (on its second child): a character it meets is told which
// chomper bit it; an item, a dinosaur's rock, a crab, a bull or a monkey buff ends the
// chomper. Its AI gives it the chomper's id at its first tick.
#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class Collider;
}

class ChomperCollider final : public engine::Behaviour {
public:
    void OnCollisionEnter(engine::Collider* other) override { OnContact(other); }
    void OnTriggerEnter(engine::Collider* other) override { OnContact(other); }

    int ObjectId = 0;

private:
    void OnContact(engine::Collider* other);
};
