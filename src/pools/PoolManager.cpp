/*
 * Turns the configured list into pools and hands out effects from them. Building goes one entry at
 * a time: each entry finds or makes the spawn pool of its type, held in an array indexed by the
 * type, and that spawn pool builds the copies. Start has to run before the first build, because
 * the shadow parent it finds is passed along with each entry.
 */
#include "pools/PoolManager.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "frame/GlobalStringConst.h"
#include "frame/observers/SingletonLookup.h"
#include "pools/PrefabElement.h"
#include "pools/PrefabPool.h"
#include "pools/SpawnPool.h"

#include <stdexcept>
#include <string>

namespace {

constexpr std::string_view PoolRootName = "PoolRoot";

// Maps a type to its slot in the pool array. ObjectTypeCount itself is refused, and a negative
// value would convert to a huge index, so the single comparison covers both ends.
std::size_t IndexOf(ObjectType type) {
    const auto index = static_cast<std::size_t>(type);
    if (index >= static_cast<std::size_t>(ObjectType::ObjectTypeCount)) {
        throw std::out_of_range("no object type " + std::to_string(index));
    }
    return index;
}

} // namespace

PoolManager::PoolManager() : Shelter(*this) {}

void PoolManager::Load(const engine::FieldReader& fields) {
    Config.Load(fields.Child("Config"));
}

void PoolManager::Start() {
    engine::GameObject* root = GetGameObject()->GetWorld().Find(PoolRootName);
    if (root == nullptr) {
        engine::Log::Error("pool manager: the scene has no object named \"PoolRoot\"; pooled copies that "
                           "show shadows wait at the scene root");
    }
    // Without the root the handle stays null, and pools built later receive a null parent in its
    // place.
    ShowShadowObjectParent = root ? &root->GetTransform() : nullptr;
}

// The counter moves only after a build succeeds, so an entry that throws is not skipped. With two
// entries the calls give false, false, then true: the call that builds the last pool still returns
// false.
bool PoolManager::AddNextPrefabPool() {
    if (m_initPrefabPoolNum >= Config.AllPrefabPoolParameters.size()) {
        return true;
    }
    AddPrefabPool(Config.AllPrefabPoolParameters[m_initPrefabPoolNum]);
    ++m_initPrefabPoolNum;
    return false;
}

// The pool keeps pointing at the parameter, so a configured entry must stay at its address: the
// Config list must not change once building has begun.
void PoolManager::AddPrefabPool(const PrefabPoolParameter& parameter) {
    SpawnPool* pool = GetSpawnPool(parameter.BelongType);
    if (pool == nullptr) {
        pool = AddSpawnPool(parameter.BelongType);
    }
    pool->AddPrefabPool(parameter, ShowShadowObjectParent.Get());
}

SpawnPool* PoolManager::AddSpawnPool(ObjectType type) {
    // Checked before the container is made, so a bad type throws without leaving an empty object
    // in the scene.
    const std::size_t index = IndexOf(type);
    engine::GameObject* container =
        GetGameObject()->GetWorld().CreateGameObject(std::string(GlobalStringConst::GetString(type)));
    auto* pool = container->AddComponent<SpawnPool>();
    pool->Init(type);
    m_pools[index] = pool;
    return pool;
}

SpawnPool* PoolManager::GetSpawnPool(ObjectType type) const {
    return m_pools[IndexOf(type)].Get();
}

void PoolManager::Reset() {
    for (const engine::Handle<SpawnPool>& pool : m_pools) {
        // Types with no pool have a null handle and are passed over.
        if (SpawnPool* live = pool.Get()) {
            live->Reset();
        }
    }
}

PrefabElement* PoolManager::SpawnEffect(std::string_view effectName, const glm::vec3& position,
                                        const glm::quat& rotation, engine::Transform* parent) {
    const PoolManager* manager = PoolManager::Find();
    SpawnPool* effects = manager ? manager->GetSpawnPool(ObjectType::Effect) : nullptr;
    if (effects == nullptr || effects->GetPrefabPool(effectName) == nullptr) {
        engine::Log::Error("no Effect pool named '" + std::string(effectName) + "'; the effect is not shown");
        return nullptr;
    }
    PrefabElement* effect = effects->Load(effectName, position, rotation);
    if (effect != nullptr && parent != nullptr) {
        // Room under the parent for this copy and every copy of the pool still free, so that
        // those join it later without growing its child list.
        const PrefabPool& pool = *effects->GetPrefabPool(effectName);
        // The copy just spawned already counts as active, so it is added separately. With 2
        // children, 5 copies and 1 active, the room is 2 + 1 + 5 - 1 = 7: the children, this copy
        // and the 4 still free.
        const int room = parent->ChildCount() + 1 + pool.ContainNumber() - pool.ActivityNumber();
        if (parent->ChildCapacity() < room) {
            parent->ReserveChildren(room);
        }
        // The parent comes first because the local pose is relative to it; the same numbers served
        // as the world pose in the spawn above.
        effect->CacheTransform->SetParent(parent);
        effect->CacheTransform->SetLocalPosition(position);
        effect->CacheTransform->SetLocalRotation(rotation);
    }
    return effect;
}
