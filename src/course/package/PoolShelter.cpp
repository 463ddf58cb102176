/*
 * Passes each call on to the shelter of the pool manager found at that moment, holding no pointer
 * to it between calls.
 */
#include "course/package/PoolShelter.h"

#include "frame/observers/SingletonLookup.h"
#include "pools/PoolManager.h"

void EnterShelter(PrefabElement* element, ObjectType type) {
    if (PoolManager* pools = PoolManager::Find()) {
        pools->Shelter.AddTramp(element, type);
    }
}

void LeaveShelter(PrefabElement* element) {
    if (PoolManager* pools = PoolManager::Find()) {
        pools->Shelter.RemoveTramp(element);
    }
}
