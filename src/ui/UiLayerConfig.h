// The screen manager's configuration: one entry per screen layer, naming the layer's
// type, its root object in the start-up scene and whether it brings the shared dim
// background. Read by UiManager from its component in the start-up scene.
#pragma once

#include "frame/types/UiLayerType.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class FieldReader;
class Transform;
} // namespace engine

// The names content may use for the layer types, by value; 4 is a value nothing uses.
inline constexpr std::array<std::string_view, static_cast<int>(UiLayerType::UiLayerTypeCount)>
    UiLayerTypeNames = {"AppLoadingLayer",
                        "LoadingLayer",
                        "MainLayer",
                        "SettingLayer",
                        "",
                        "PopularityLayer",
                        "MissionLayer",
                        "GameLayer",
                        "PauseLayer",
                        "ReliveLayer",
                        "ScoreLayer",
                        "PopBgLayer",
                        "DoubleupLayer",
                        "OpenBoxLayer",
                        "SharePauseLayer",
                        "FirstScoreLayer",
                        "FreeReliveLayer",
                        "StartShowMissionLayer",
                        "GameBaseLayer",
                        "VendingMachineLayer"};

struct UiLayerConfig {
    UiLayerType Type = UiLayerType::UiLayerTypeCount;
    // A label for people reading the content; the game does not read it.
    std::string LayerName;
    // Where the layer's root is: a child path below the screen manager's object.
    std::string LayerPath;
    // The root itself, found from LayerPath when the layer is built.
    engine::Transform* LayerTransform = nullptr;
    bool IsPopLayer = false;
    // Where the entry was read, for the layout's content errors; set with LayerTransform.
    std::string Source;
};

struct UiConifg {
    std::vector<UiLayerConfig> LayerList;

    // "LayerList": entries of "LayerName", "Type" (by name or value), "LayerTransform"
    // (the root's path) and "IsPopLayer". Every type 0 to 19 must appear exactly once.
    void Load(const engine::FieldReader& fields);
};
