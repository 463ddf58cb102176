/*
 * Keeps the table that turns a slot and generation back into an object. Construction claims a slot
 * and destruction returns it for reuse, while Lookup compares generations to tell one occupant
 * from the next.
 */
#include "engine/core/Object.h"

#include "engine/core/ObjectSlab.h"

#include <vector>

namespace engine {
namespace {

// Slot 0 stays empty so that a zeroed handle is null. Generations only grow, so a
// handle to a freed object never matches the slot's next occupant.
struct ObjectTable {
    struct Entry {
        Object* Target = nullptr;
        std::uint32_t Generation = 0;
    };
    std::vector<Entry> Entries{Entry{}};
    std::vector<std::uint32_t> FreeSlots;
    std::uint32_t Live = 0;
};

ObjectTable& Table() {
    static ObjectTable table;
    return table;
}

} // namespace

Object::Object() {
    ObjectTable& table = Table();
    if (table.FreeSlots.empty()) {
        table.Entries.push_back(ObjectTable::Entry{});
        m_slot = static_cast<std::uint32_t>(table.Entries.size() - 1);
    } else {
        m_slot = table.FreeSlots.back();
        table.FreeSlots.pop_back();
    }
    // Taken only after the table may have grown, since growth moves the entries.
    ObjectTable::Entry& entry = table.Entries[m_slot];
    // If slot 5 is freed at generation 1 and reused at 2, a handle holding 5 and 1 no longer
    // matches.
    ++entry.Generation;
    entry.Target = this;
    m_generation = entry.Generation;
    ++table.Live;
}

Object::~Object() {
    ObjectTable& table = Table();
    // This base destructor runs last, so handles still find the object while its derived
    // destructors run.
    table.Entries[m_slot].Target = nullptr;
    table.FreeSlots.push_back(m_slot);
    --table.Live;
}

Object* Object::Lookup(std::uint32_t slot, std::uint32_t generation) {
    ObjectTable& table = Table();
    if (slot == 0 || slot >= table.Entries.size()) {
        return nullptr;
    }
    const ObjectTable::Entry& entry = table.Entries[slot];
    return entry.Generation == generation ? entry.Target : nullptr;
}

std::uint32_t Object::LiveCount() {
    return Table().Live;
}

void* Object::operator new(std::size_t size) {
    return ObjectSlab::Allocate(size);
}

// The virtual destructor makes size that of the full object, which the slab needs to pick the same
// cell class as at allocation.
void Object::operator delete(void* object, std::size_t size) noexcept {
    ObjectSlab::Free(object, size);
}

} // namespace engine
