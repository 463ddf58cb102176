// All pools of one object type, on the scene object named after the type that the pool
// manager makes for it. Callers spawn by pool Id and return elements to the pool their
// Name gives. An Id without a pool is a caller error and throws std::out_of_range.
#pragma once

#include "engine/core/Behaviour.h"
#include "frame/types/ObjectType.h"
#include "pools/PrefabPool.h"

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Transform;
}
struct PrefabElement;
struct PrefabPoolParameter;

class SpawnPool final : public engine::Behaviour {
public:
    // Set once by the pool manager, right after it adds the component.
    void Init(ObjectType type) { m_type = type; }
    ObjectType Type() const { return m_type; }

    // Builds the parameter's pool, its free copies under "PoolRoot" (`shadowParent`) when
    // it shows shadows, else under this object.
    PrefabPool& AddPrefabPool(const PrefabPoolParameter& parameter, engine::Transform* shadowParent);
    // The pool of that Id, null if none.
    PrefabPool* GetPrefabPool(std::string_view name) const;

    PrefabElement* Load(std::string_view name);
    PrefabElement* Load(std::string_view name, const glm::vec3& position, const glm::quat& rotation);
    PrefabElement* Load(std::string_view name, const glm::vec3& position, const glm::quat& rotation,
                        engine::Transform* parent);
    void Unload(PrefabElement* element);
    // The same unless the element's pool is SelfDestory.
    void UnloadIgnoreSelfDestory(PrefabElement* element);
    // The forms of a holder that kept the element's serial when it spawned it: they return
    // the element only while it is still that spawn, and say whether they did.
    bool Unload(PrefabElement* element, std::uint32_t serial);
    bool UnloadIgnoreSelfDestory(PrefabElement* element, std::uint32_t serial);
    // Returns every spawned copy, pool by pool in build order.
    void Reset();

private:
    PrefabPool& PoolOf(std::string_view name) const;
    static bool IsSpawn(const PrefabElement* element, std::uint32_t serial);

    ObjectType m_type = ObjectType::Landforms;
    std::map<std::string, std::unique_ptr<PrefabPool>, std::less<>> m_prefabPools;
    std::vector<std::string> m_keyList;
};
