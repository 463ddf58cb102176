// A game object: name, tag, layer, active flag, its transform and its components.
// Objects are made by the world (World::CreateGameObject, a scene or prefab file, or
// Instantiate) and freed by the world's cleanup phase after Destroy.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class Scene;
class World;

enum class HideFlags : std::uint8_t { None, HideAndDontSave };

// Something that keeps what it last saw of one object's activity and layer (a collider in
// the physics world) and must hear when either changes. Watchers add themselves to their object.
class GameObjectWatcher {
public:
    // The object became active or inactive in the hierarchy (itself or through an ancestor),
    // or moved to another layer.
    virtual void OnActiveOrLayerChanged() = 0;

protected:
    GameObjectWatcher() = default;
    ~GameObjectWatcher() = default;

private:
    friend class GameObject;
    GameObjectWatcher* m_nextWatcher = nullptr;
};

class GameObject final : public Object {
public:
    ~GameObject() override;

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    const std::string& Tag() const { return *m_tag; }
    void SetTag(std::string_view tag);
    bool CompareTag(std::string_view tag) const { return *m_tag == tag; }
    int Layer() const { return m_layer; }
    void SetLayer(int layer);
    HideFlags GetHideFlags() const { return m_hideFlags; }
    // Hidden objects belong to no scene: scene loads leave them alone and finds skip them.
    void SetHideFlags(HideFlags flags);

    bool ActiveSelf() const { return m_activeSelf; }
    bool ActiveInHierarchy() const { return m_activeInHierarchy; }
    void SetActive(bool active);

    Transform& GetTransform() { return *m_transform; }
    const Transform& GetTransform() const { return *m_transform; }
    World& GetWorld() const { return *m_world; }
    // The scene of this object's root (null for hidden objects, which belong to none).
    Scene* GetScene() const;
    bool IsDestroyRequested() const { return m_destroyRequested; }

    // Adds a component; it wakes at once when the object is active in the hierarchy.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto component = MakeComponent<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component), TypeNameOf<T>());
        return raw;
    }
    // Adds a component made elsewhere (by the component registry).
    Component* AddComponent(std::unique_ptr<Component> component, std::string_view typeName);

    template <class T>
    T* GetComponent() const {
        for (const auto& c : m_components) {
            if (T* t = Live<T>(c.get())) {
                return t;
            }
        }
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !m_activeInHierarchy) {
            return nullptr;
        }
        if (T* own = GetComponent<T>()) {
            return own;
        }
        for (const Transform* child : m_transform->Children()) {
            if (T* found = child->GetGameObject()->GetComponentInChildren<T>(includeInactive)) {
                return found;
            }
        }
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !m_activeInHierarchy) {
            return;
        }
        for (const auto& c : m_components) {
            if (T* t = Live<T>(c.get())) {
                out.push_back(t);
            }
        }
        for (const Transform* child : m_transform->Children()) {
            child->GetGameObject()->GetComponentsInChildren<T>(out, includeInactive);
        }
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return m_components; }
    // The behaviours that hear this object's contacts (those whose class overrides a contact
    // callback, or whose class was not known when made), in the order they were attached.
    const std::vector<Behaviour*>& ContactReceivers() const { return m_contactReceivers; }

    // A descendant by name or path of names ("Panel/Button").
    GameObject* FindChild(std::string_view path) const;

    void AddWatcher(GameObjectWatcher& watcher);
    void RemoveWatcher(GameObjectWatcher& watcher);

    template <class T>
    static std::string_view TypeNameOf();

private:
    friend class World;
    friend class Transform;
    GameObject(World& world, std::string name);

    void Attach(std::unique_ptr<Component> component, std::string_view typeName);
    // The component as a T unless it is being destroyed (or is null: one being freed).
    template <class T>
    static T* Live(Component* c) {
        return c && !c->IsDestroyRequested() ? ComponentClass::As<T>(c) : nullptr;
    }
    void OnParentChanged();
    void RefreshActiveInHierarchy(bool wake);
    void NotifyWatchers();

    World* m_world;
    std::string m_name;
    // Tags are few and shared by many objects: each names one kept copy.
    const std::string* m_tag;
    Scene* m_scene = nullptr;
    Transform* m_transform = nullptr;
    std::vector<std::unique_ptr<Component>> m_components;
    std::vector<Behaviour*> m_contactReceivers;
    GameObjectWatcher* m_watchers = nullptr;
    std::uint32_t m_listIndex = 0;
    // One bit for each of the world's kept lists that holds this object.
    std::uint16_t m_heldIn = 0;
    int m_layer = 0;
    HideFlags m_hideFlags = HideFlags::None;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = false;
    bool m_destroyRequested = false;
};

// The name a component type is known by: its registered name, else its C++ name.
std::string_view ComponentTypeName(const std::type_info& type);

template <class T>
std::string_view GameObject::TypeNameOf() {
    return ComponentTypeName(typeid(T));
}

} // namespace engine
