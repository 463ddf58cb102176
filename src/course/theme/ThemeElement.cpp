/*
 * Resolves a pool by type and name for the theme elements, which keep the returned pointer and
 * must allow for null.
 */
#include "course/theme/ThemeElement.h"

#include "engine/platform/Log.h"
#include "frame/GlobalStringConst.h"
#include "pools/PoolManager.h"
#include "pools/SpawnPool.h"

#include <string>

PrefabPool* ThemeElement::FindPool(ObjectType type, std::string_view name) const {
    const SpawnPool* spawnPool = PoolManager::Instance()->GetSpawnPool(type);
    // A missing spawn pool and a missing pool inside it give the same null and log line.
    PrefabPool* pool = spawnPool ? spawnPool->GetPrefabPool(name) : nullptr;
    if (!pool) {
        engine::Log::Error("theme element '" + m_config.Name + "': no pool '" + std::string(name) +
                           "' of type " + std::string(GlobalStringConst::GetString(type)));
    }
    return pool;
}
