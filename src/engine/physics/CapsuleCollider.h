// A capsule collider: a centre, a radius and a full height (caps included) along one
// local axis (0 x, 1 y, 2 z). Scenes, prefabs and game code add it to objects.
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider final : public Collider {
public:
    float Radius() const { return m_radius; }
    void SetRadius(float radius) {
        m_radius = radius;
        Changed();
    }
    float Height() const { return m_height; }
    void SetHeight(float height) {
        m_height = height;
        Changed();
    }
    int Axis() const { return m_axis; }
    void SetAxis(int axis) {
        m_axis = axis;
        Changed();
    }

    Shape WorldShape() const override;
    // Scene fields: Radius, Height, Direction (0 to 2 or "X", "Y", "Z"), and the shared
    // Center, IsTrigger, Enabled.
    void Load(const FieldReader& fields);

private:
    float m_radius = 0.5f;
    float m_height = 2.0f;
    int m_axis = 1;
};

} // namespace engine
