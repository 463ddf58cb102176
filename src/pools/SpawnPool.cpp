/*
 * Routes loads and returns to the right prefab pool among those of one object type. A load finds
 * the pool by Id, a return by the Name the element carries, both through PoolOf, which throws when
 * there is none. The overloads with a serial first check that the element is still the caller's
 * spawn, and return false where the plain ones would throw on null or act on a later spawn. A pool
 * has to be added before anything is loaded from it.
 */
#include "pools/SpawnPool.h"

#include "engine/core/GameObject.h"
#include "frame/GlobalStringConst.h"
#include "pools/PrefabElement.h"
#include "pools/PrefabPoolParameter.h"

#include <stdexcept>

PrefabPool& SpawnPool::AddPrefabPool(const PrefabPoolParameter& parameter, engine::Transform* shadowParent) {
    if (GetPrefabPool(parameter.Id) != nullptr) {
        throw std::logic_error("a second pool '" + parameter.Id + "' among the " +
                               std::string(GlobalStringConst::GetString(m_type)) + " pools");
    }
    engine::Transform* parent = parameter.ShowShadow ? shadowParent : GetTransform();
    auto pool = std::make_unique<PrefabPool>(parameter, parent);
    PrefabPool& made = *pool;
    m_prefabPools.emplace(parameter.Id, std::move(pool));
    // The map iterates by Id, so this list alone keeps the build order that Reset follows.
    m_keyList.push_back(parameter.Id);
    return made;
}

PrefabPool* SpawnPool::GetPrefabPool(std::string_view name) const {
    const auto it = m_prefabPools.find(name);
    return it == m_prefabPools.end() ? nullptr : it->second.get();
}

PrefabPool& SpawnPool::PoolOf(std::string_view name) const {
    if (PrefabPool* pool = GetPrefabPool(name)) {
        return *pool;
    }
    throw std::out_of_range("no pool '" + std::string(name) + "' among the " +
                            std::string(GlobalStringConst::GetString(m_type)) + " pools");
}

PrefabElement* SpawnPool::Load(std::string_view name) {
    return PoolOf(name).Load();
}

PrefabElement* SpawnPool::Load(std::string_view name, const glm::vec3& position, const glm::quat& rotation) {
    return PoolOf(name).Load(position, rotation);
}

PrefabElement* SpawnPool::Load(std::string_view name, const glm::vec3& position, const glm::quat& rotation,
                               engine::Transform* parent) {
    return PoolOf(name).Load(position, rotation, parent);
}

void SpawnPool::Unload(PrefabElement* element) {
    if (element == nullptr) {
        throw std::invalid_argument("no element to return to the " +
                                    std::string(GlobalStringConst::GetString(m_type)) + " pools");
    }
    PoolOf(element->Name).Unload(element);
}

void SpawnPool::UnloadIgnoreSelfDestory(PrefabElement* element) {
    // A null element skips this test and reaches Unload, which throws for it.
    if (element != nullptr && PoolOf(element->Name).SelfDestory) {
        return;
    }
    Unload(element);
}

bool SpawnPool::IsSpawn(const PrefabElement* element, std::uint32_t serial) {
    // The null test comes first, as the rest reads the element. A holder that kept serial 4 gets
    // false once the element carries 5, even if it is spawned again.
    return element != nullptr && element->State && element->Serial() == serial;
}

bool SpawnPool::Unload(PrefabElement* element, std::uint32_t serial) {
    if (!IsSpawn(element, serial)) {
        return false;
    }
    Unload(element);
    return true;
}

bool SpawnPool::UnloadIgnoreSelfDestory(PrefabElement* element, std::uint32_t serial) {
    if (!IsSpawn(element, serial) || PoolOf(element->Name).SelfDestory) {
        return false;
    }
    Unload(element);
    return true;
}

void SpawnPool::Reset() {
    for (const std::string& key : m_keyList) {
        m_prefabPools.at(key)->Reset();
    }
}
