/*
 * Probes entry 0 of two texture lists through one helper that takes the getter as a member
 * pointer, and logs each result.
 */
#include "pools/dev/LoadTest.h"

#include "engine/platform/Log.h"
#include "pools/TextureCache.h"

#include <memory>
#include <stdexcept>
#include <string>

namespace {

using Getter = const std::shared_ptr<engine::Texture>& (TextureCache::*)(int) const;

void Report(const TextureCache& cache, Getter get, const std::string& picture) {
    bool loaded = false;
    try {
        // An empty list makes the getter throw, which leaves `loaded` false; one picture is enough
        // for true, even while the group is still filling.
        loaded = (cache.*get)(0) != nullptr;
    } catch (const std::out_of_range&) {
        // The cache has not loaded that group (yet).
    }
    engine::Log::Info("LoadTest: the " + picture + (loaded ? " is loaded" : " is not loaded"));
}

} // namespace

void LoadTest::Start() {
    const TextureCache& cache = *TextureCache::Instance();
    Report(cache, &TextureCache::GetAbilityTextureCache, "ability picture");
    Report(cache, &TextureCache::GetThemeTextureCache, "island picture");
}
