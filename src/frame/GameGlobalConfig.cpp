/*
 * Loads the global configuration asset and caches one copy in a function-local static, tagged with
 * the serial number of the engine it was loaded for. Instance compares that serial with the
 * running engine's on each call and loads again only when they differ or nothing is loaded yet.
 */
#include "frame/GameGlobalConfig.h"

#include "engine/Engine.h"
#include "engine/assets/FieldReader.h"
#include "engine/assets/Resources.h"

#include <memory>

namespace {

// The asset loaded for one engine; a new engine has its own content and loads it afresh.
struct LoadedConfig {
    std::uint64_t Owner = 0;
    std::unique_ptr<GameGlobalConfig> Config;
};

LoadedConfig& Loaded() {
    static LoadedConfig loaded;
    return loaded;
}

} // namespace

GameGlobalConfig* GameGlobalConfig::Instance() {
    LoadedConfig& loaded = Loaded();
    const std::uint64_t running = engine::Engine::Current().Serial();
    if (!loaded.Config || loaded.Owner != running) {
        engine::Resources& resources = engine::Resources::Get();
        // Filled before it replaces the cached copy: if Load throws, the cache and its Owner stay
        // as they were and the next call tries again.
        auto config = std::make_unique<GameGlobalConfig>();
        config->Load(
            engine::FieldReader(resources.LoadJson(AssetPath), engine::Resources::DisplayName(AssetPath)));
        // This destroys the configuration of the previous engine, so a pointer that Instance
        // returned earlier must not be kept across engines.
        loaded.Config = std::move(config);
        loaded.Owner = running;
    }
    return loaded.Config.get();
}

void GameGlobalConfig::Load(const engine::FieldReader& fields) {
    GloablCameraConfig.Load(fields.Child("GloablCameraConfig"));
    GlobalCharacterConfig.Load(fields.Child("GlobalCharacterConfig"));
    GlobalInputConfig.Load(fields.Child("GlobalInputConfig"));
    GlobalThemeConfig.Load(fields.Child("GlobalThemeConfig"));
    GlobalMissionConfig.Load(fields.Child("GlobalMissionConfig"));
    GlobalGode = fields.Get<bool>("GlobalGode");
    BigTime = fields.Get<bool>("BigTime");
}
