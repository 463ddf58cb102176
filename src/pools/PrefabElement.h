// One pooled copy: the scene object made from its pool's template, its place in the
// pool, whether it is spawned, and its package. The pool makes, spawns, returns and
// rebuilds it through the steps below; users hold it while it is spawned.
//
// Every spawn bumps the element's serial. A holder that keeps Serial() from the moment
// it spawned the element can return it with the serial forms of SpawnPool::Unload,
// which do nothing once the element has been returned another way (a template swap)
// and spawned again for someone else.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "pools/PrefabPackage.h"

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <string_view>

struct PrefabTemplate;

struct PrefabElement {
    // The index in the pool; -1 once destroyed.
    int Id = -1;
    // The pool's Id, the key back to the pool.
    std::string Name;
    // True while spawned.
    bool State = false;
    engine::Handle<engine::GameObject> CacheObj;
    engine::Handle<engine::Transform> CacheTransform;
    std::unique_ptr<PrefabPackage> Package;

    // Copies the template under `pTransform`, names the copy, deactivates it, and makes
    // the package from the copy's tag once the element is complete.
    void Init(const PrefabTemplate& obj, engine::Transform* pTransform, std::string_view name, int initId);
    // Spawns the copy where it stands.
    void OnLoad();
    // Places the copy at the world pose, moves it under `parent` when one is given, and
    // spawns it.
    void OnLoad(const glm::vec3& position, const glm::quat& rotation, engine::Transform* parent);
    // Returns the copy: deactivated and under `pTrans`.
    void OnUnload(engine::Transform* pTrans);
    // Rebuilds the copy from a new template with the old one's parent and world pose,
    // active exactly when spawned; the old copy is destroyed.
    void UpdatePrefab(const PrefabTemplate& obj, engine::Transform* pTransform);
    void DestorySelf();

    // Counts the spawns of this element.
    std::uint32_t Serial() const { return m_serial; }

private:
    void Activate();

    std::uint32_t m_serial = 0;
};
