/*
 * Looks up the runner's transform, then compares positions at each tick and unloads the copy into
 * the pool of its type.
 */
#include "course/ai/AutoRemoveAi.h"

#include "course/ai/CourseLeader.h"
#include "frame/observers/SingletonLookup.h"
#include "pools/PoolManager.h"
#include "pools/SpawnPool.h"

// Clearing the flag makes the next tick look the runner up afresh for the new copy.
void AutoRemoveAi::UpdateObj(PrefabElement* element) {
    Ai::UpdateObj(element);
    m_start = false;
}

void AutoRemoveAi::Update() {
    if (!m_start) {
        // Without a runner there is nothing to fall behind; look again next tick.
        m_characterControllerTransform = CourseLeaderTransform();
        m_start = m_characterControllerTransform.Get() != nullptr;
    }
    // The comparison is strict: with the runner at x 500, a copy at 299 goes back and one at 300
    // stays.
    if (!IsBehindLeader(Transform(), m_characterControllerTransform.Get(), RemoveDistance)) {
        return;
    }
    if (const PoolManager* pools = PoolManager::Find()) {
        if (SpawnPool* pool = pools->GetSpawnPool(m_objType)) {
            pool->Unload(m_element);
        }
    }
}
