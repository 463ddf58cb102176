// The contacts of a bullet's shot (on the first child, beside its flight controller): the
// catch box of an animal it reaches ends the flight there with the hit effect, counts a shot
// animal and tells the queue which animal was hit.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class Collider;
}
class BulletAnimatorController;

class BulletCollider final : public engine::Behaviour {
public:
    void Awake() override;
    void OnCollisionEnter(engine::Collider* other) override { OnContact(other); }
    void OnTriggerEnter(engine::Collider* other) override { OnContact(other); }

private:
    void OnContact(engine::Collider* other);

    engine::Handle<BulletAnimatorController> m_controller;
};
