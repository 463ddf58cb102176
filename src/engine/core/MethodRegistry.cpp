#include "engine/core/MethodRegistry.h"

#include <vector>

namespace engine {
namespace {

std::vector<MethodRegistry::Entry>& Entries() {
    static std::vector<MethodRegistry::Entry> entries;
    return entries;
}

} // namespace

// A second registration of the same name for the same type replaces the first.
void MethodRegistry::Add(Entry entry) {
    for (Entry& existing : Entries()) {
        if (existing.Name == entry.Name && *existing.Type == *entry.Type) {
            existing = std::move(entry);
            return;
        }
    }
    Entries().push_back(std::move(entry));
}

const MethodRegistry::Entry* MethodRegistry::Find(const Component& component, std::string_view name) {
    for (const Entry& entry : Entries()) {
        if (entry.Name == name && entry.Matches(component)) {
            return &entry;
        }
    }
    return nullptr;
}

} // namespace engine
