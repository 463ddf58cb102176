/*
 * Hooks the pools into the boot: it sets the package made for tags that have none registered,
 * hands effect posts a plain function to spawn through, and registers each component under the
 * name used to look it up.
 */
#include "pools/PoolClasses.h"

#include "engine/core/ComponentRegistry.h"
#include "frame/ClassFactory.h"
#include "frame/bus/NotificationUtil.h"
#include "pools/DefaultPrefabPackage.h"
#include "pools/PoolManager.h"
#include "pools/SpawnPool.h"
#include "pools/TextureCache.h"
#include "pools/dev/LoadTest.h"

void RegisterPoolClasses(ClassFactory& factory) {
    factory.PrefabPackages.RegisterFallback<DefaultPrefabPackage>();
    NotificationUtil::SetEffectSpawner(&PoolManager::SpawnEffect);
    engine::ComponentRegistry::Register<TextureCache>("TextureCache");
    engine::ComponentRegistry::Register<PoolManager>("PoolManager");
    engine::ComponentRegistry::Register<SpawnPool>("SpawnPool");
    engine::ComponentRegistry::Register<LoadTest>("LoadTest");
}
