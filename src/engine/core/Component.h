// The base of every component: something attached to one game object.
// Components are created by GameObject::AddComponent (or by a scene or prefab file
// through the component registry) and freed by the world's cleanup phase.
#pragma once

#include "engine/core/Object.h"

#include <string_view>

namespace engine {

class GameObject;
class Transform;

class Component : public Object {
public:
    GameObject* GetGameObject() const { return m_gameObject; }
    Transform* GetTransform() const;

    // The registered type name ("TimeManager"), used by logs and scene files.
    std::string_view TypeName() const { return m_typeName; }
    bool IsDestroyRequested() const { return m_destroyRequested; }

protected:
    Component() = default;

private:
    friend class GameObject;
    friend class World;

    GameObject* m_gameObject = nullptr;
    std::string_view m_typeName;
    bool m_destroyRequested = false;
};

} // namespace engine
