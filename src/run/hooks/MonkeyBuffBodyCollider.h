// The body of one monkey of the monkey troop: it sits on a trigger tagged
// MonkeyBuffCollider, which the obstacles recognise by their own colliders; the monkey
// itself reacts to no contact.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

class MonkeyBuffBodyCollider final : public engine::Behaviour {
public:
    void Start() override { m_transform = engine::Handle<engine::Transform>(GetTransform()); }

    const engine::Handle<engine::Transform>& BodyTransform() const { return m_transform; }

private:
    engine::Handle<engine::Transform> m_transform;
};
