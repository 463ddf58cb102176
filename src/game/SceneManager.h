// Switches between the scenes: builds the scene table at the end of start-up, opens
// the first scene, and runs the shared switch sequence of ToEduGame, ToRunGame and
// ToTutorialGame (bus reset, state holder, re-registration, rate 1, load by name).
#pragma once

#include "frame/observers/PersistentSingleton.h"
#include "frame/types/SceneType.h"

#include <map>
#include <string>
#include <vector>

namespace engine {
class FieldReader;
}

class SceneManager final : public PersistentSingleton<SceneManager> {
public:
    void Load(const engine::FieldReader& fields);

    // Builds the table, checks it, then StartGame. Called by the last start-up step.
    void FirstInit();
    void StartGame();
    void ToEduGame();
    void ToRunGame();
    void ToTutorialGame();

    std::vector<SceneConfig> SceneConfigList;
    std::map<SceneType, SceneConfig> ScenConfigDic;

private:
    void ChangeScene(SceneType target);

    std::string m_configSource = "SceneManager";
};
