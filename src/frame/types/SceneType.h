// The four scenes of the application, and the editor record that names each one.
#pragma once

#include <array>
#include <string>
#include <string_view>

enum class SceneType { AppLoaddingScene, EduScene, RunScene, TutorialScene, SceneTypeCount };

inline constexpr std::array<std::string_view, 4> SceneTypeNames = {"AppLoaddingScene", "EduScene", "RunScene",
                                                                   "TutorialScene"};

struct SceneConfig {
    SceneType Type = SceneType::AppLoaddingScene;
    // The engine's name of the scene to load.
    std::string Name;
};
