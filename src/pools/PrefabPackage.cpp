/*
 * Reads the index from the element on each call, so no second copy can go stale.
 */
#include "pools/PrefabPackage.h"

#include "pools/PrefabElement.h"

int PrefabPackage::Id() const {
    return m_element->Id;
}
