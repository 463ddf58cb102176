// The copies of one template: made when the pool is built, spawned lowest free index
// first, returned under the pool's parent, and rebuilt when a theme change swaps the
// template. Owned by its spawn pool; theme elements walk its elements directly.
// A fixed pool with no free copy spawns nothing (a log line and null); a growable one
// makes a new copy. Elements change state only through their pool.
#pragma once

#include "pools/PrefabElement.h"
#include "pools/PrefabTemplate.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {
class Transform;
}
struct PrefabPoolParameter;

class PrefabPool {
public:
    using Elements = std::span<const std::unique_ptr<PrefabElement>>;

    // Makes the parameter's ContainNumber copies under `parent`, all free. The parameter
    // must outlive the pool.
    PrefabPool(const PrefabPoolParameter& parameter, engine::Transform* parent);
    PrefabPool(const PrefabPool&) = delete;
    PrefabPool& operator=(const PrefabPool&) = delete;

    bool SelfDestory = false;
    bool AutoEnsureNumber = false;
    bool RandomName = false;
    // The current template: the parameter's prefab until a theme change swaps it.
    PrefabTemplate PrefabObject;

    // The copies of a fixed pool, or of a growable one; the other kind's is empty.
    Elements ElementArray() const { return AutoEnsureNumber ? Elements() : Elements(m_elements); }
    Elements ElementList() const { return AutoEnsureNumber ? Elements(m_elements) : Elements(); }

    const std::string& Id() const;
    // Copies made; the sum of the two below.
    int ContainNumber() const { return m_containNumber; }
    int ActivityNumber() const { return m_activityNumber; }
    int DeactivityNumber() const { return m_deactivityNumber; }

    // Spawns the lowest free copy where it stands; null when a fixed pool has none free.
    PrefabElement* Load();
    // The same, placed at the world pose first and moved under `parent` when given.
    PrefabElement* Load(const glm::vec3& position, const glm::quat& rotation,
                        engine::Transform* parent = nullptr);
    // Returns a spawned element; a free one is left as it is, one out of range (destroyed)
    // is logged.
    void Unload(PrefabElement* element);
    // Rebuilds every copy from the new template in place, then returns the spawned ones.
    void UpdatePrefab(const PrefabTemplate& newPrefabObject);
    // Rebuilds every copy from the new template in place; spawned ones stay spawned.
    void UpdatePrefabWithOutHide(const PrefabTemplate& newPrefabObject);
    // Returns every spawned copy, in index order.
    void Reset();
    // Destroys every copy. Elements still held read Id -1, so returning one is logged.
    void DestoryAll();

private:
    // The index of the element to spawn, growing a growable pool; -1 when none is free.
    int FreeIndex();
    // The element to spawn; null with the log line when there is none (the form without a
    // pose logs the index first).
    PrefabElement* TakeFree(bool logIndex);
    void CountSpawn();
    void Add();

    const PrefabPoolParameter* m_state;
    engine::Handle<engine::Transform> m_parentTransform;
    std::vector<std::unique_ptr<PrefabElement>> m_elements;
    // Elements destroyed by DestoryAll, kept so that holders still read them.
    std::vector<std::unique_ptr<PrefabElement>> m_destroyed;
    int m_containNumber = 0;
    int m_activityNumber = 0;
    int m_deactivityNumber = 0;
    // No element below this index is free: spawning searches from here, so a pool that
    // spawns in order does not scan its spawned copies again.
    std::size_t m_firstFree = 0;
};
