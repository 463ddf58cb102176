// The base of every component: something attached to one game object.
// Components are created by GameObject::AddComponent (or by a scene or prefab file
// through the component registry) and freed by the world's cleanup phase.
#pragma once

#include "engine/core/ComponentClass.h"
#include "engine/core/Object.h"

#include <memory>
#include <string_view>
#include <typeinfo>

namespace engine {

class Behaviour;
class GameObject;
class Transform;
struct EngineServices;

class Component : public Object {
public:
    GameObject* GetGameObject() const { return m_gameObject; }
    // The transform of this component's object (null before it is attached).
    Transform* GetTransform() const { return m_transform; }

    // The registered type name ("TimeManager"), used by logs and scene files.
    std::string_view TypeName() const { return m_typeName; }
    bool IsDestroyRequested() const { return m_destroyRequested; }
    // This component's class, which the finds ask what it is.
    const ComponentClass& Class() const { return m_class ? *m_class : ComponentClass::Of(typeid(*this)); }

protected:
    Component() = default;
    // The modules of the engine whose world holds this component's object.
    const EngineServices& Services() const;

private:
    friend class GameObject;
    friend class World;
    template <class T, class... Args>
    friend std::unique_ptr<T> MakeComponent(Args&&... args);

    // Runs once, when the component is attached to its object and before the object's
    // world wakes it; engine components join their world's modules here.
    virtual void OnAttached() {}

    GameObject* m_gameObject = nullptr;
    // Named by MakeComponent, else looked up when the component is attached.
    const ComponentClass* m_class = nullptr;
    // Kept here as well, so that a behaviour's update reaches its transform directly.
    Transform* m_transform = nullptr;
    std::string_view m_typeName;
    bool m_destroyRequested = false;
    // Whether this component is a behaviour, found once when it is attached so that
    // activating or freeing an object casts nothing.
    bool m_isBehaviour = false;
};

} // namespace engine
