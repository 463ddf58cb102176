/*
 * Runs two separate distance checks on the same marker once a runner is found: one counts the
 * object as passed, the other returns it to its pool. The rule's optional fields decide which of
 * them apply.
 */
#include "course/ai/SelfReturnAi.h"

#include "course/ai/CourseLeader.h"
#include "frame/observers/SingletonLookup.h"
#include "pools/PoolManager.h"
#include "pools/SpawnPool.h"
#include "run/state/RunStateManager.h"

void SelfReturnAi::UpdateObj(PrefabElement* element) {
    Ai::UpdateObj(element);
    // Clearing m_start is enough here, since the next tick that finds a runner also arms the count
    // again.
    m_start = false;
}

void SelfReturnAi::Update() {
    if (!m_start) {
        m_characterControllerTransform = CourseLeaderTransform();
        if (m_characterControllerTransform.Get() == nullptr) {
            return;
        }
        m_start = true;
        m_hasCross = false;
    }
    const engine::Transform* leader = m_characterControllerTransform.Get();
    const engine::Transform* marker = Marker();
    // Counting comes before the return, so an object past both distances in one tick is still
    // counted. With the runner at x 200 and a return distance of 100, it counts below 185 and goes
    // back below 100.
    if (m_rule.CrossTag && !m_hasCross && IsBehindLeader(marker, leader, CrossDistance)) {
        m_hasCross = true;
        RunStateManager::Current().Record->AddCrossObjectNum(*m_rule.CrossTag);
    }
    if (!m_rule.ReturnDistance || !IsBehindLeader(marker, leader, *m_rule.ReturnDistance)) {
        return;
    }
    PoolManager* pools = PoolManager::Find();
    if (pools == nullptr) {
        return;
    }
    if (m_rule.LeavesShelter) {
        pools->Shelter.RemoveTramp(m_element);
    }
    if (SpawnPool* pool = pools->GetSpawnPool(m_rule.Pool)) {
        pool->Unload(m_element);
    }
}

void SelfReturnAi::Reset() {
    m_start = false;
    m_hasCross = true;
}
