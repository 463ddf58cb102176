// A sphere collider: a centre and a radius in the object's local space; the radius
// grows with the largest axis of the lossy scale. Scenes, prefabs and game code add it.
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider final : public Collider {
public:
    float Radius() const { return m_radius; }
    void SetRadius(float radius) {
        m_radius = radius;
        Changed();
    }

    Shape WorldShape() const override;
    // Scene fields: Radius, and the shared Center, IsTrigger, Enabled.
    void Load(const FieldReader& fields);

private:
    float m_radius = 0.5f;
};

} // namespace engine
