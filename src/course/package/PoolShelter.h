// The packages' way into the pool manager's shelter, which lets a restart of the run
// return the copies sent off on their own. Nothing happens in a scene without pools.
#pragma once

#include "frame/types/ObjectType.h"

struct PrefabElement;

void EnterShelter(PrefabElement* element, ObjectType type);
void LeaveShelter(PrefabElement* element);
