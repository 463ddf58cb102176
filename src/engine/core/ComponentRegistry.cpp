/*
 * Keeps the process-wide table of component types, found by name or by C++ type, and names types
 * for display. Add fills both indexes, and ComponentTypeName falls back to the demangled C++ name
 * for a type that was not added.
 */
#include "engine/core/ComponentRegistry.h"

#include "engine/core/GameObject.h"

#include <cstdlib>
#include <cxxabi.h>
#include <map>
#include <unordered_map>

namespace engine {
namespace {

struct Registry {
    std::map<std::string, ComponentRegistry::Entry, std::less<>> ByName;
    // Points into ByName, whose map nodes do not move when others are inserted.
    std::unordered_map<std::type_index, const ComponentRegistry::Entry*> ByType;
    std::unordered_map<std::type_index, std::string> Demangled;
};

Registry& Instance() {
    static Registry registry;
    return registry;
}

} // namespace

void ComponentRegistry::Add(const std::type_info& type, std::string_view name, Factory create, Loader load) {
    Registry& r = Instance();
    auto [it, inserted] = r.ByName.try_emplace(std::string(name), Entry{std::string(name), create, load});
    // Adding a known name again swaps its functions inside the same entry, so pointers from
    // earlier finds stay valid and see the new ones.
    if (!inserted) {
        it->second.Create = create;
        it->second.Load = load;
    }
    r.ByType[std::type_index(type)] = &it->second;
}

const ComponentRegistry::Entry* ComponentRegistry::Find(std::string_view name) {
    Registry& r = Instance();
    const auto it = r.ByName.find(name);
    return it == r.ByName.end() ? nullptr : &it->second;
}

const ComponentRegistry::Entry* ComponentRegistry::Find(const std::type_info& type) {
    Registry& r = Instance();
    const auto it = r.ByType.find(std::type_index(type));
    return it == r.ByType.end() ? nullptr : it->second;
}

std::string_view ComponentTypeName(const std::type_info& type) {
    if (const ComponentRegistry::Entry* entry = ComponentRegistry::Find(type)) {
        return entry->Name;
    }
    Registry& r = Instance();
    // Demangled once per type and kept, so the returned view has a string that outlives the call.
    auto [it, inserted] = r.Demangled.try_emplace(std::type_index(type));
    if (inserted) {
        int status = 0;
        char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
        std::string full = status == 0 && name ? name : type.name();
        // The demangler allocates its result with malloc; free also accepts the null it returns on
        // failure.
        std::free(name);
        // Drops the namespaces: "engine::AudioSource" becomes "AudioSource".
        const std::size_t colon = full.rfind("::");
        it->second = colon == std::string::npos ? full : full.substr(colon + 2);
    }
    return it->second;
}

} // namespace engine
