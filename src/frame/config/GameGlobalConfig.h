// The global configuration asset "DataConfig/Game Global Config": the camera, character,
// input, theme and mission configurations and two development switches. Loaded on first
// use and kept by the running game; the run, the hub and the records read it.
#pragma once

#include "frame/config/CameraConfig.h"
#include "frame/config/CharacterConfig.h"
#include "frame/config/InputConfig.h"
#include "frame/config/MissionConfig.h"
#include "frame/config/ThemeConfig.h"

#include <string_view>

class GameGlobalConfig {
public:
    static constexpr std::string_view AssetPath = "DataConfig/Game Global Config";

    // The running game's asset, loaded on first use. A missing or mistyped field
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
