#include "pools/PoolClasses.h"

#include "frame/ClassFactory.h"
#include "pools/PrefabPackage.h"

void RegisterPoolClasses(ClassFactory& factory) {
    factory.PrefabPackages.RegisterFallback<DefaultPrefabPackage>();
}
