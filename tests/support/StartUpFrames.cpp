/*
 * Works out two start-up frame counts from the configs in the start-up content, so the results
 * follow the content's values. Each function loads a fresh config and keeps nothing between calls.
 */
#include "support/StartUpFrames.h"

#include "engine/assets/FieldReader.h"
#include "pools/TextureCacheConfig.h"
#include "support/TestWorld.h"
#include "ui/UiLayerConfig.h"

#include <string>

namespace {

const std::string SceneFile = std::string(TAGALONG_CONTENT_DIR) + "/Scenes/AppLoaddingScene.json";

} // namespace

int TextureCacheLoadingFrames() {
    TextureCacheConfig config;
    config.Load(engine::FieldReader(TestWorld::StartUpFields("TextureCache").at("CacheConfig"), SceneFile));
    // A fixed part on top of the configured counts: were they all 0, the result would still be 6.
    constexpr int Groups = 6;
    return Groups + config.ThemePathNum + config.ThemeFornoticeNum + config.CharacterNum + config.VendingNum +
           config.AbilityNum + config.ShareNum;
}

int UiLayerBuildingFrames() {
    UiConifg config;
    config.Load(engine::FieldReader(TestWorld::StartUpFields("UiManager").at("Config"), SceneFile));
    return static_cast<int>(config.LayerList.size());
}
