/*
 * Numbers property names in order of first request: the first gets 1, the next 2.
 */
#include "engine/core/NameHash.h"

#include <map>
#include <string>

namespace engine {

int PropertyToID(std::string_view name) {
    // The transparent comparison lets find take a string_view without building a string.
    static std::map<std::string, int, std::less<>> ids;
    if (const auto it = ids.find(name); it != ids.end()) {
        return it->second;
    }
    const int id = static_cast<int>(ids.size()) + 1;
    ids.emplace(std::string(name), id);
    return id;
}

} // namespace engine
