#include "support/StartUpFrames.h"

#include "engine/assets/FieldReader.h"
#include "pools/TextureCacheConfig.h"
#include "ui/UiLayerConfig.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

namespace {

const std::string SceneFile = std::string(TAGALONG_CONTENT_DIR) + "/Scenes/AppLoaddingScene.json";

// The first component of that type in the start-up scene, at any depth.
const nlohmann::json* FindComponent(const nlohmann::json& objects, const std::string& type) {
    for (const nlohmann::json& object : objects) {
        if (const auto components = object.find("Components"); components != object.end()) {
            for (const nlohmann::json& component : *components) {
                if (component.value("Type", "") == type) {
                    return &component;
                }
            }
        }
        if (const auto children = object.find("Children"); children != object.end()) {
            if (const nlohmann::json* found = FindComponent(*children, type)) {
                return found;
            }
        }
    }
    return nullptr;
}

nlohmann::json StartUpScene() {
    std::ifstream in(SceneFile);
    return nlohmann::json::parse(in);
}

} // namespace

int TextureCacheLoadingFrames() {
    const nlohmann::json scene = StartUpScene();
    const nlohmann::json* component = FindComponent(scene.at("Objects"), "TextureCache");
    if (!component) {
        throw std::runtime_error(SceneFile + " has no TextureCache");
    }
    TextureCacheConfig config;
    config.Load(engine::FieldReader(component->at("CacheConfig"), SceneFile));
    constexpr int Groups = 6;
    return Groups + config.ThemePathNum + config.ThemeFornoticeNum + config.CharacterNum + config.VendingNum +
           config.AbilityNum + config.ShareNum;
}

int UiLayerBuildingFrames() {
    const nlohmann::json scene = StartUpScene();
    const nlohmann::json* component = FindComponent(scene.at("Objects"), "UiManager");
    if (!component) {
        throw std::runtime_error(SceneFile + " has no UiManager");
    }
    UiConifg config;
    config.Load(engine::FieldReader(component->at("Config"), SceneFile));
    return static_cast<int>(config.LayerList.size());
}
