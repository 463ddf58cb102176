// Loads the player's records into a bare game the way the start-up scene does (the shipped
// DataManager fields, then every record slot), for run tests that read the settings and
// the run records.
#pragma once

#include "data/DataManager.h"
#include "engine/assets/FieldReader.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

inline void LoadShippedRecords() {
    std::ifstream in(std::filesystem::path(TAGALONG_CONTENT_DIR) / "Scenes/AppLoaddingScene.json");
    const nlohmann::json scene = nlohmann::json::parse(in);
    for (const nlohmann::json& object : scene["Objects"]) {
        for (const nlohmann::json& component : object["Components"]) {
            if (component["Type"] == "DataManager") {
                DataManager* data = DataManager::Instance();
                data->Load(engine::FieldReader(component, "AppLoaddingScene"));
                while (!data->FirstInitData()) {
                }
                return;
            }
        }
    }
    throw std::runtime_error("the start-up scene has no DataManager");
}
