// The contacts of a walking crab (on its body, the copy's second child), handled only while
// the crab walks: a ground edge tips it over to fall off the course, water drowns it, a
// character, a bull, a crab, a buff or an item crushes it, meteors and magma burn it. A
// drowned, crushed or burnt crab leaves the shelter and goes back to the Obstacle pool.
#pragma once

#include "engine/core/Behaviour.h"

#include <glm/vec3.hpp>

namespace engine {
class Collider;
}
struct PrefabElement;

class CrabCollider final : public engine::Behaviour {
public:
    // The push that tips the crab over the edge it walked onto (+z side; mirrored at -z).
    static constexpr glm::vec3 EdgeForce{0.0f, -500000.0f, 300000.0f};
    static constexpr float DropWaterEffectTime = 2.0f;
    static constexpr float CrushEffectTime = 3.0f;

    void OnCollisionEnter(engine::Collider* other) override { OnContact(other); }
    void OnTriggerEnter(engine::Collider* other) override { OnContact(other); }

    // Out of the shelter and back to the Obstacle pool.
    static void Remove(PrefabElement* element);

    // Contacts are handled only while true; the AI sets it at the walk and clears it on return.
    bool Activity = false;
    PrefabElement* ParentPrefabElement = nullptr;

private:
    void OnContact(engine::Collider* other);
    void FallOffEdge();
    void EndWithEffect(const char* effect, float time, const glm::vec3& euler);
};
