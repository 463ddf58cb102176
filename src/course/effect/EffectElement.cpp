/*
 * Fills and empties one slot of the effect table, using State to mark the slot as taken.
 */
#include "course/effect/EffectElement.h"

#include "frame/observers/SingletonLookup.h"
#include "pools/PoolManager.h"
#include "pools/PrefabElement.h"
#include "pools/SpawnPool.h"

void EffectElement::InitEffect(PrefabElement* element, float keepTime) {
    Element = element;
    KeepTime = keepTime;
    State = true;
    // The serial is noted now so that Reset can tell the pool which spawn of the element it means.
    m_serial = element ? element->Serial() : 0;
}

void EffectElement::Reset() {
    if (Element != nullptr) {
        const PoolManager* pools = PoolManager::Find();
        if (SpawnPool* pool = pools ? pools->GetSpawnPool(ObjectType::Effect) : nullptr) {
            pool->Unload(Element, m_serial);
        }
    }
    // The slot is cleared even when no pool was found, so it can be filled again.
    KeepTime = 0.0f;
    Element = nullptr;
    State = false;
    m_serial = 0;
}
