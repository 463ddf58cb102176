// The global configuration asset "DataConfig/Game Global Config": the camera, character,
// input, theme and mission configurations and two development switches. Loaded on first
// use and kept while its engine runs; the run, the hub and the records read it.
#pragma once

#include "data/MissionConfig.h"
#include "run/CameraConfig.h"
#include "run/CharacterConfig.h"
#include "run/InputConfig.h"
#include "world/ThemeConfig.h"

#include <string_view>

class GameGlobalConfig {
public:
    static constexpr std::string_view AssetPath = "DataConfig/Game Global Config";

    // The loaded asset; loaded again when a new engine runs. A missing or mistyped field
    // stops with an engine::ContentError naming the file and the field.
    static GameGlobalConfig* Instance();

    void Load(const engine::FieldReader& fields);

    CameraConfig GloablCameraConfig;
    CharacterConfig GlobalCharacterConfig;
    InputConfig GlobalInputConfig;
    ThemeConfig GlobalThemeConfig;
    MissionConfig GlobalMissionConfig;
    // While true, characters cannot die from hits.
    bool GlobalGode = false;
    // While true, a near-trigger obstacle that ignores the big buff does not trigger.
    bool BigTime = false;
};
