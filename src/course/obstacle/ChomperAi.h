// The biting plant's AI: idle until its first tick after a spawn, then it turns about the
// vertical to watch the runner and counts itself as passed 15 behind; a ChomperDead naming
// its id switches its colliders off under a puff. Its package gives it the id (the
// element's index) and switches it on and off.
#pragma once

#include "engine/core/Handle.h"
#include "frame/bus/EventArgs.h"
#include "run/ai/Ai.h"

#include <glm/vec3.hpp>
#include <vector>

namespace engine {
class SphereCollider;
}
class ChomperCollider;

class ChomperAi final : public Ai {
public:
    static constexpr float CrossDistance = 15.0f;
    static constexpr float DeadEffectTime = 2.0f;

    explicit ChomperAi(PrefabElement* element);

    void UpdateObj(PrefabElement* element) override;
    void Update() override;
    void Stop() override {}
    void Reset() override;

    // A character, a buff or the plant's own bite ended this chomper.
    void Dead(ChomperDeadEventArgs& e);

    bool Started() const { return m_start; }
    bool IsDead() const { return m_dead; }

    int ObjectId = 0;

private:
    void ReadParts();
    void SetColliders(bool enabled);
    void TurnTowards(const glm::vec3& target);

    glm::vec3 m_oriRotation{0.0f};
    ChomperCollider* m_collider = nullptr;
    std::vector<engine::SphereCollider*> m_colliderList;
    engine::Handle<engine::Transform> m_controlTransform;
    bool m_start = false;
    bool m_dead = false;
    bool m_hasCross = true;
};
