#include "support/StartUpFrames.h"

#include "engine/assets/FieldReader.h"
#include "pools/TextureCacheConfig.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

int TextureCacheLoadingFrames() {
    const std::string file = std::string(TAGALONG_CONTENT_DIR) + "/Scenes/AppLoaddingScene.json";
    std::ifstream in(file);
    const nlohmann::json scene = nlohmann::json::parse(in);
    for (const nlohmann::json& object : scene.at("Objects")) {
        for (const nlohmann::json& component : object.value("Components", nlohmann::json::array())) {
            if (component.value("Type", "") != "TextureCache") {
                continue;
            }
            TextureCacheConfig config;
            config.Load(engine::FieldReader(component.at("CacheConfig"), file));
            constexpr int Groups = 6;
            return Groups + config.ThemePathNum + config.ThemeFornoticeNum + config.CharacterNum +
                   config.VendingNum + config.AbilityNum + config.ShareNum;
        }
    }
    throw std::runtime_error(file + " has no TextureCache");
}
