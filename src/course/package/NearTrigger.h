// The near trigger a package reads from its copy and re-arms on return; a template
// without one leaves nothing to re-arm.
#pragma once

#include "course/obstacle/NearTriggerCollider.h"
#include "engine/core/Handle.h"

namespace engine {
class Transform;
}
struct PrefabElement;

class NearTrigger {
public:
    // The collider on `holder`; a missing one is logged once per pool.
    void Read(engine::Transform* holder, const PrefabElement& element);
    void Clear() { m_collider = nullptr; }
    void ReArm();
    NearTriggerCollider* Get() const { return m_collider.Get(); }

private:
    engine::Handle<NearTriggerCollider> m_collider;
};
