// The charging bull's AI: idle until its first tick after a spawn, then it charges towards
// the oncoming runner until a character or a buff sends it flying. Its package makes it and
// gives it the id (the element's index) by which the bull's messages name it.
#pragma once

#include "frame/bus/EventArgs.h"
#include "run/ai/Ai.h"

namespace engine {
class Animator;
class SphereCollider;
} // namespace engine
class BullCollider;

class BullAi final : public Ai {
public:
    static constexpr float ChargeSpeed = 50.0f;

    explicit BullAi(PrefabElement* element);

    void UpdateObj(PrefabElement* element) override;
    void Update() override;
    void Stop() override {}
    void Reset() override;

    // A character or a buff threw this bull: it stops and flies off by the given state.
    void Fly(BullFlyEventArgs& e);

    float Speed() const { return m_speed; }
    bool Started() const { return m_start; }

    int ObjectId = 0;

private:
    void ReadParts();
    void Idle();
    void SetColliders(bool enabled);

    float m_speed = 0.0f;
    bool m_start = false;
    BullCollider* m_bodyCollider = nullptr;
    engine::SphereCollider* m_boxCollider = nullptr;
    engine::Animator* m_flyAnimator = nullptr;
    engine::Animator* m_bodyAnimator = nullptr;
};
