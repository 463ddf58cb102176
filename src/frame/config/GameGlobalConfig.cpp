/*
 * Loads the global configuration on the first request and serves the stored object from then on.
 * Each nested record reads and checks its own child block, so one bad block stops the whole load.
 */
#include "frame/config/GameGlobalConfig.h"

#include "engine/Engine.h"
#include "engine/assets/FieldReader.h"
#include "engine/assets/Resources.h"
#include "frame/context/GameContext.h"

GameGlobalConfig* GameGlobalConfig::Instance() {
    GameContext& game = GameContext::Current();
    if (GameGlobalConfig* loaded = game.Find<GameGlobalConfig>()) {
        return loaded;
    }
    engine::Resources& resources = game.Engine().GetResources();
    GameGlobalConfig config;
    // Runs before the object is stored, so a load that throws leaves no half-filled configuration
    // for later callers to find.
    config.Load(
        engine::FieldReader(resources.LoadJson(AssetPath), engine::Resources::DisplayName(AssetPath)));
    return &game.Emplace<GameGlobalConfig>(std::move(config));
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
