// Switches between the scenes: builds the scene table at the end of start-up, opens
// the first scene, and runs the shared switch sequence of ToEduGame, ToRunGame and
// ToTutorialGame (bus reset, state holder, re-registration, rate 1, load by name). As a
// development aid the first scene may be named at boot instead of the hub or tutorial.
#pragma once

#include "frame/observers/PersistentSingleton.h"
#include "frame/types/SceneType.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class FieldReader;
}

class SceneManager final : public PersistentSingleton<SceneManager> {
public:
    void Load(const engine::FieldReader& fields);

    // Builds the table, checks it, then StartGame. Called by the last start-up step.
    void FirstInit();
    // The hub, or the tutorial until it is finished; the scene named at boot instead, if any.
    void StartGame();
    void ToEduGame();
    void ToRunGame();
    void ToTutorialGame();

    // The scene of that name among those a switch can open (hub, run, tutorial); none else.
    static std::optional<SceneType> SwitchTargetNamed(std::string_view name);
    // Development aid: start-up runs as always, then opens `target` as the first scene.
    static void OpenFirstSceneInstead(SceneType target);

    std::vector<SceneConfig> SceneConfigList;
    std::map<SceneType, SceneConfig> ScenConfigDic;

private:
    void ChangeScene(SceneType target);

    std::string m_configSource = "SceneManager";
};
