// The package of landforms: a landform stretched while shown gets its first local scale
// back on return.
#pragma once

#include "pools/PrefabElement.h"
#include "pools/PrefabPackage.h"

#include <glm/vec3.hpp>

class LandformPackage final : public PrefabPackage {
public:
    explicit LandformPackage(PrefabElement* element) : PrefabPackage(element) {
        if (const engine::Transform* copy = element->CacheTransform.Get()) {
            m_initScale = copy->LocalScale();
        }
    }

    void UpdatePackage(PrefabElement* newElement) override { m_element = newElement; }
    void UsePackage() override {}
    void ResetPackage() override {
        if (engine::Transform* copy = m_element->CacheTransform.Get()) {
            copy->SetLocalScale(m_initScale);
        }
    }

private:
    glm::vec3 m_initScale{1.0f};
};
