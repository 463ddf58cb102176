// The behaviour attached to each pooled scene object, chosen by the object's tag by the
// class factory; DefaultPrefabPackage does nothing.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

// One pooled copy of a template: its scene object.
struct PrefabElement {
    engine::Handle<engine::GameObject> SceneObject;
};

class PrefabPackage {
public:
    explicit PrefabPackage(PrefabElement* element) : m_element(element) {}
    virtual ~PrefabPackage() = default;
    virtual void UpdatePackage() {}
    virtual void UsePackage() {}
    virtual void ResetPackage() {}

protected:
    PrefabElement* m_element;
};

class DefaultPrefabPackage final : public PrefabPackage {
public:
    using PrefabPackage::PrefabPackage;
};
