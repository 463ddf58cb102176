/*
 * Keeps one record per component class for the whole process and hands out the numbers that index
 * each record's answers.
 */
#include "engine/core/ComponentClass.h"

#include <memory>
#include <mutex>
#include <typeindex>
#include <unordered_map>

namespace engine {

struct ComponentClassTable {
    std::mutex Lock;
    std::unordered_map<std::type_index, std::unique_ptr<ComponentClass>> Classes;
    std::atomic<std::uint32_t> NextAsked{0};

    static ComponentClassTable& Instance() {
        static ComponentClassTable table;
        return table;
    }
};

const ComponentClass& ComponentClass::Of(const std::type_info& type) {
    ComponentClassTable& table = ComponentClassTable::Instance();
    const std::lock_guard lock(table.Lock);
    // The map holds pointers, so a record stays put when the table rehashes and references handed
    // out earlier remain valid.
    std::unique_ptr<ComponentClass>& kept = table.Classes[std::type_index(type)];
    if (!kept) {
        kept.reset(new ComponentClass());
    }
    return *kept;
}

std::uint32_t ComponentClass::NextAskedId() {
    // Relaxed order is enough, as the numbers only have to differ.
    return ComponentClassTable::Instance().NextAsked.fetch_add(1, std::memory_order_relaxed);
}

} // namespace engine
