#include "pools/PoolClasses.h"

#include "frame/ClassFactory.h"
#include "frame/bus/NotificationUtil.h"
#include "pools/DefaultPrefabPackage.h"
#include "pools/PoolManager.h"

void RegisterPoolClasses(ClassFactory& factory) {
    factory.PrefabPackages.RegisterFallback<DefaultPrefabPackage>();
    NotificationUtil::SetEffectSpawner(&PoolManager::SpawnEffect);
}
