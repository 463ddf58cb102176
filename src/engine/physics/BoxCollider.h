// A box collider: a centre and a size in the object's local space, turned and scaled
// with its transform. Scenes, prefabs and game code add it to objects.
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider final : public Collider {
public:
    const glm::vec3& Size() const { return m_size; }
    void SetSize(const glm::vec3& size) {
        m_size = size;
        Changed();
    }

    Shape WorldShape() const override;
    // Scene fields: Size, and the shared Center, IsTrigger, Enabled.
    void Load(const FieldReader& fields);

private:
    glm::vec3 m_size{1.0f};
};

} // namespace engine
