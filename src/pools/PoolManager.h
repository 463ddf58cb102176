// The pools of the run and tutorial scenes: a scene singleton whose configuration lists
// every pooled object. The run-scene driver builds one pool per call of
// AddNextPrefabPool while the scene loads; the course, effects and AIs spawn from the
// spawn pool of a type; the run and tutorial flows reset the Shelter and then the pools
// before every run.
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "frame/observers/ScenePersistentSingleton.h"
#include "frame/types/ObjectType.h"
#include "pools/PoolConfig.h"
#include "pools/Shelter.h"

#include <array>
#include <cstddef>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string_view>

namespace engine {
class FieldReader;
}
class SpawnPool;
struct PrefabElement;
struct PrefabPoolParameter;

class PoolManager final : public ScenePersistentSingleton<PoolManager> {
public:
    PoolManager();

    PoolConfig Config;
    // "PoolRoot" of the scene, found when the manager starts.
    engine::Handle<engine::Transform> ShowShadowObjectParent;
    ::Shelter Shelter;

    void Load(const engine::FieldReader& fields);
    void Start() override;

    // Builds the next configured pool; true once every pool is built, and ever after.
    bool AddNextPrefabPool();
    // Builds the parameter's pool in the spawn pool of its type, made first if need be.
    void AddPrefabPool(const PrefabPoolParameter& parameter);
    // A new object named after the type, at the scene root, carrying the type's spawn pool.
    SpawnPool* AddSpawnPool(ObjectType type);
    // Null while no pool of the type is built.
    SpawnPool* GetSpawnPool(ObjectType type) const;
    // Returns every spawned copy, type by type.
    void Reset();

    // The named effect from the Effect pools, at the world pose or, when `parent` is given,
    // under it at that local pose. Null, with a log line, when the scene has no such pool
    // or the pool has no free copy.
    static PrefabElement* SpawnEffect(std::string_view effectName, const glm::vec3& position,
                                      const glm::quat& rotation, engine::Transform* parent);

private:
    static constexpr std::size_t TypeCount = static_cast<std::size_t>(ObjectType::ObjectTypeCount);

    std::array<engine::Handle<SpawnPool>, TypeCount> m_pools{};
    std::size_t m_initPrefabPoolNum = 0;
};
