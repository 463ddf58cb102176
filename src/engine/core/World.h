// All live game objects, in creation order, and their lifecycle (waking, enabling, starting,
// per-frame callbacks, deferred destruction), the active and persistent scenes and the finds.
// Owned by the engine, which gives it the services its components reach.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/EngineServices.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/PhaseList.h"
#include "engine/core/Scene.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class World {
public:
    explicit World(const EngineServices& services);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // A new active root object (or a child of `parent`) in the active scene.
    GameObject* CreateGameObject(std::string name, Transform* parent = nullptr);
    // Marks an object (with its children) or a component for destruction at the end of the frame.
    void Destroy(GameObject* object);
    void Destroy(Component* component);
    // Destroys the object once `seconds` of game time have passed.
    void Destroy(GameObject* object, double seconds);
    void DontDestroyOnLoad(GameObject* object);

    // Objects made between these calls wake together at the end, in creation order.
    void BeginLoading();
    void EndLoading();
    // Drops what was built since BeginLoading, without waking it.
    void DiscardLoading();

    Scene& ActiveScene() { return *m_activeScene; }
    Scene& PersistentScene() { return *m_persistentScene; }
    // Asks for a scene load; it replaces the active scene in the cleanup phase.
    void RequestSceneLoad(std::string name) { m_pendingScene = std::move(name); }
    std::optional<std::string> TakePendingSceneLoad();
    // Destroys every object of the active scene and makes a new, empty active scene.
    void ReplaceActiveScene(std::string name);

    // Active objects only, like the engine's find functions; hidden objects only when asked.
    GameObject* Find(std::string_view name) const;
    GameObject* FindWithTag(std::string_view tag) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false, bool includeHidden = false) const {
        T* found = nullptr;
        VisitCandidates<T>([&](GameObject* object) {
            if (Findable(object, includeInactive, includeHidden)) {
                found = object->GetComponent<T>();
            }
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> found;
        FindObjectsOfType(found, includeInactive);
        return found;
    }
    // The same into a list the caller keeps, so that a per-frame search need not allocate:
    // the list keeps room for every candidate, so one that wakes never grows it.
    template <class T>
    void FindObjectsOfType(std::vector<T*>& found, bool includeInactive = false) const {
        found.clear();
        found.reserve(CandidateCount<T>());
        VisitCandidates<T>([&](GameObject* object) {
            if (Findable(object, includeInactive, false)) {
                if (T* t = object->GetComponent<T>()) {
                    found.push_back(t);
                }
            }
            return true;
        });
    }
    // From now on the world keeps the objects that hold a T in a list, in creation order, and
    // the finds of T visit those alone (for what is asked for every frame: cameras, lights,
    // renderers). The answers are those of the walk over every object.
    template <class T>
    void KeepHoldersOf() {
        KeepHolders(KeyOf<T>(), [](const Component& c) { return c.Class().Is<T>(c); });
    }
    std::size_t ObjectCount() const;
    // How many objects a find of T may answer at most: the kept holders of T, else every
    // object. Per-frame lists built from the finds take this much room.
    template <class T>
    std::size_t CandidateCount() const {
        const HolderList* list = HoldersOf(KeyOf<T>());
        return list ? list->Holders.size() : m_objects.size();
    }

    // Frame phases (called by the engine's frame loop).
    void RunStarts();
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    void SendApplicationFocus(bool hasFocus);
    // How many behaviours the pass of one hook visits (FrameHook::Update, ...).
    std::size_t PassSize(std::uint8_t hook) const;
    // Marks the timed destructions that are due at this frame's game time.
    void MarkDueDestructions(double gameTime);
    void DestroyMarked();

    RoutineScheduler& Routines() { return m_services.Routines; }
    // The modules of the engine that owns this world.
    const EngineServices& Services() const { return m_services; }

private:
    friend class GameObject;
    friend class Behaviour;

    // One object that holds (or held) a component of a kept class; the object is null once
    // freed, until the list is compacted. `Index` is the object's place in the world's list.
    struct Holder {
        std::uint32_t Index;
        GameObject* Object;
    };
    // The holders of one class, in creation order: a superset of what its finds may answer.
    struct HolderList {
        const void* Key;
        bool (*Holds)(const Component&);
        std::vector<Holder> Holders;
    };
    // As many kept classes as an object has bits to say which lists it is in.
    static constexpr std::size_t MaxHolderLists = 16;
    template <class T>
    static const void* KeyOf() {
        static const char key = 0;
        return &key;
    }
    // Calls `visit` with each object that may hold a T, in creation order, until it returns false.
    template <class T, class Visit>
    void VisitCandidates(Visit visit) const {
        if (const HolderList* list = HoldersOf(KeyOf<T>())) {
            for (const Holder& holder : list->Holders) {
                if (holder.Object && !visit(holder.Object)) {
                    return;
                }
            }
            return;
        }
        for (const auto& object : m_objects) {
            if (!visit(object.get())) {
                return;
            }
        }
    }
    void KeepHolders(const void* key, bool (*holds)(const Component&));
    const HolderList* HoldersOf(const void* key) const;
    void AddHolder(std::size_t list, GameObject& object);
    void ForgetHolder(GameObject& object);
    void CompactHolders();
    // The component as a behaviour, or null; known since it was attached.
    static Behaviour* AsBehaviour(Component* component);
    bool Findable(const GameObject* object, bool includeInactive, bool includeHidden) const;
    void OnAttached(GameObject& object, Component& component);
    void Activate(Behaviour& behaviour);
    void Enable(Behaviour& behaviour);
    void Disable(Behaviour& behaviour);
    void OnActiveChanged(GameObject& object, bool active);
    void FreeObject(GameObject& root);
    void FreeComponent(Component& component);
    void ForgetBehaviour(Behaviour& behaviour);
    // A started behaviour joins the passes of its hooks while it is enabled.
    void JoinPasses(Behaviour& behaviour);
    void LeavePasses(Behaviour& behaviour);
    // Calls `act` with the list of each pass whose hook the behaviour's class overrides.
    template <class Act>
    void ForPassesOf(const Behaviour& behaviour, Act act);
    void Compact();

    EngineServices m_services;
    std::vector<std::unique_ptr<GameObject>> m_objects;
    std::vector<Behaviour*> m_behaviours;
    std::vector<HolderList> m_holders;
    PhaseList m_fixedPass;
    PhaseList m_updatePass;
    PhaseList m_latePass;
    std::vector<Handle<Behaviour>> m_pendingStart;
    std::vector<Handle<Behaviour>> m_startBuffer;
    std::vector<Handle<GameObject>> m_destroyObjects;
    std::vector<Handle<Component>> m_destroyComponents;
    std::vector<std::pair<Handle<GameObject>, double>> m_timedDestroys;
    double m_gameTime = 0.0;
    std::vector<GameObject*> m_loading;
    std::unique_ptr<Scene> m_activeScene;
    std::unique_ptr<Scene> m_persistentScene;
    std::optional<std::string> m_pendingScene;
    std::uint64_t m_nextSerial = 1;
    int m_loadingDepth = 0;
    bool m_needsCompact = false;
};

} // namespace engine
