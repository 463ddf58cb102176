// The walking crab's AI: idle until its first tick after a spawn, then it picks the walk of
// its lane (middle, +z or -z side), lets its body's contacts act, hands the near trigger's
// start on to the body's animator, counts itself as passed 15 behind the runner and, 50
// behind, leaves the shelter and goes back to the Obstacle pool. Its package makes it.
#pragma once

#include "engine/core/Handle.h"
#include "run/ai/Ai.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine {
class Animator;
class Rigidbody;
class SphereCollider;
} // namespace engine
class CrabCollider;

class CrabAi final : public Ai {
public:
    static constexpr float CrossDistance = 15.0f;
    static constexpr float ReturnDistance = 50.0f;
    // Beyond this distance from the middle of the course a crab walks from a side lane.
    static constexpr float MiddleLane = 1.0f;

    explicit CrabAi(PrefabElement* element);

    void UpdateObj(PrefabElement* element) override;
    void Update() override;
    void Stop() override {}
    void Reset() override;

    // The walk of a crab standing at world z: 0 in the middle lane, 1 on the +z side, else -1.
    static int WalkStateFor(float z);

    bool Started() const { return m_start; }

private:
    void ReadParts();

    engine::Animator* m_animator = nullptr;
    engine::Transform* m_body = nullptr;
    engine::Animator* m_bodyAnimator = nullptr;
    engine::Rigidbody* m_bodyRigidbody = nullptr;
    CrabCollider* m_bodyCollider = nullptr;
    engine::SphereCollider* m_bodySphereCollider = nullptr;
    glm::vec3 m_bodyOriLocalPosition{0.0f};
    glm::quat m_bodyOriLocalRotation{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Handle<engine::Transform> m_characterControllerTransform;
    bool m_start = false;
    bool m_hasCross = true;
};
