/*
 * Keeps a flat list of placed copies with their object types and, on Reset, hands each back to the
 * spawn pool of its type. AddTramp and RemoveTramp find entries by element pointer alone; the type
 * matters only when Reset asks the manager for the pool. The manager must therefore have a spawn
 * pool for each registered type by then.
 */
#include "pools/Shelter.h"

#include "frame/GlobalStringConst.h"
#include "pools/PoolManager.h"
#include "pools/SpawnPool.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace {

// Room for every loose copy a run places at once.
constexpr std::size_t ReservedTramps = 128;

} // namespace

Shelter::Shelter(PoolManager& manager) : m_manager(manager) {
    m_trampWareHouse.reserve(ReservedTramps);
    m_snapshot.reserve(ReservedTramps);
}

void Shelter::AddTramp(PrefabElement* element, ObjectType type) {
    const auto it = std::find_if(m_trampWareHouse.begin(), m_trampWareHouse.end(),
                                 [element](const Entry& e) { return e.first == element; });
    if (it != m_trampWareHouse.end()) {
        it->second = type;
    } else {
        m_trampWareHouse.emplace_back(element, type);
    }
}

void Shelter::RemoveTramp(PrefabElement* element) {
    std::erase_if(m_trampWareHouse, [element](const Entry& e) { return e.first == element; });
}

void Shelter::Reset() {
    m_snapshot.assign(m_trampWareHouse.begin(), m_trampWareHouse.end());
    // Walks the copy, since RemoveTramp erases from the registry and would invalidate iterators
    // into it.
    for (const auto& [element, type] : m_snapshot) {
        RemoveTramp(element);
        SpawnPool* pool = m_manager.GetSpawnPool(type);
        if (pool == nullptr) {
            throw std::logic_error("a sheltered copy of type " +
                                   std::string(GlobalStringConst::GetString(type)) + ", which has no pools");
        }
        pool->Unload(element);
    }
    m_snapshot.clear();
    m_trampWareHouse.clear();
}
