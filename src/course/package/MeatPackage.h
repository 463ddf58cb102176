// The package of the meat: the meat (first child), hidden when eaten, goes back to its
// place on return.
#pragma once

#include "course/package/PackageParts.h"
#include "pools/PrefabElement.h"
#include "pools/PrefabPackage.h"

#include <glm/vec3.hpp>

class MeatPackage final : public PrefabPackage {
public:
    explicit MeatPackage(PrefabElement* element) : PrefabPackage(element) { Read(); }

    void UpdatePackage(PrefabElement* newElement) override {
        m_element = newElement;
        Read();
    }
    void UsePackage() override {}
    void ResetPackage() override {
        if (engine::Transform* meat = m_meat.Get()) {
            meat->SetLocalPosition(m_localPosition);
        }
    }

private:
    void Read() {
        engine::Transform* meat = packageparts::Child(*m_element, 0);
        m_meat = meat;
        m_localPosition = meat ? meat->LocalPosition() : glm::vec3(0.0f);
    }

    engine::Handle<engine::Transform> m_meat;
    glm::vec3 m_localPosition{0.0f};
};
