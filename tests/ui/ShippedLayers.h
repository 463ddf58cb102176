// The shipped roots of the screens, built on their own: a UI root and the named layer's
// object tree copied from the start-up scene, for tests that look at one screen without
// the start-up routine.
#pragma once

#include "engine/Engine.h"
#include "engine/assets/SceneBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/widgets/UiRoot.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

namespace uitest {

// The object tree named `name` below the start-up scene's "UI Root".
inline nlohmann::json ShippedLayerTree(const std::string& name) {
    std::ifstream in(std::filesystem::path(TAGALONG_CONTENT_DIR) / "Scenes/AppLoaddingScene.json");
    const nlohmann::json scene = nlohmann::json::parse(in);
    for (const nlohmann::json& object : scene["Objects"]) {
        for (const nlohmann::json& child : object.value("Children", nlohmann::json::array())) {
            if (child["Name"] != "UI Root") {
                continue;
            }
            for (const nlohmann::json& layer : child["Children"]) {
                if (layer["Name"] == name) {
                    return layer;
                }
            }
        }
    }
    throw std::runtime_error("the start-up scene has no layer root " + name);
}

// A UI root with a copy of the shipped layer root `name` below it; returns the copy.
inline engine::GameObject* BuildShippedLayer(engine::World& world, const std::string& name) {
    engine::GameObject* root = world.CreateGameObject("UI Root");
    root->AddComponent<engine::UiRoot>();
    return engine::SceneBuilder::Instantiate(world, ShippedLayerTree(name), "AppLoaddingScene",
                                             &root->GetTransform());
}

} // namespace uitest
