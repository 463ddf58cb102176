// The contacts of a charging bull (on its first child): a character it meets is told which
// way the bull flies off, from where the runner is across the lanes; a monkey buff or a
// dinosaur's rock throws it back. Its AI gives it the bull's id at the charge.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "frame/types/BullFlyState.h"

namespace engine {
class Collider;
class Transform;
} // namespace engine

class BullCollider final : public engine::Behaviour {
public:
    // Lanes apart beyond which the bull flies to a side rather than back.
    static constexpr float SideDistance = 2.0f;

    void Start() override;
    void OnCollisionEnter(engine::Collider* other) override { OnContact(other); }
    void OnTriggerEnter(engine::Collider* other) override { OnContact(other); }

    // FlyRight when the leader is more than 2 to the bull's +z, FlyLeft beyond 2 to its -z.
    static BullFlyState FlyStateFor(float leaderZ, float bullZ);

    int ObjectId = 0;

private:
    void OnContact(engine::Collider* other);

    engine::Handle<engine::Transform> m_characterControllerTransform;
};
