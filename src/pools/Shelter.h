// The registry of pooled copies placed on the course outside a level group, by the
// packages that send them off on their own, so that a restart of the run can return
// them all. Owned by the pool manager; one entry per element.
#pragma once

#include "frame/types/ObjectType.h"

#include <cstddef>
#include <utility>
#include <vector>

class PoolManager;
struct PrefabElement;

class Shelter {
public:
    explicit Shelter(PoolManager& manager);

    // Registers the element under the type of its spawn pool; a second registration of
    // the same element replaces the first.
    void AddTramp(PrefabElement* element, ObjectType type);
    void RemoveTramp(PrefabElement* element);
    // Returns each registered element to its spawn pool once and empties the registry.
    void Reset();

    std::size_t Count() const { return m_trampWareHouse.size(); }

private:
    using Entry = std::pair<PrefabElement*, ObjectType>;

    PoolManager& m_manager;
    // Few entries: a list searched in order, reserved so that registering allocates nothing.
    std::vector<Entry> m_trampWareHouse;
    // The registry as Reset found it.
    std::vector<Entry> m_snapshot;
};
