#include "game/SceneManager.h"

#include "data/DataBalance.h"
#include "data/DataManager.h"
#include "data/GameData.h"
#include "engine/Engine.h"
#include "engine/assets/ContentError.h"
#include "engine/assets/FieldReader.h"
#include "frame/CustomTimeManager.h"
#include "frame/context/GameContext.h"
#include "game/StateManager.h"
#include "run/state/RunStateManager.h"
#include "services/AudioManager.h"
#include "ui/UiManager.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

namespace {

constexpr std::array<SceneType, 3> SwitchTargets = {SceneType::EduScene, SceneType::RunScene,
                                                    SceneType::TutorialScene};

struct FirstSceneChoice {
    std::optional<SceneType> Target;
};

} // namespace

std::optional<SceneType> SceneManager::SwitchTargetNamed(std::string_view name) {
    for (const SceneType target : SwitchTargets) {
        if (SceneTypeNames[static_cast<std::size_t>(target)] == name) {
            return target;
        }
    }
    return std::nullopt;
}

void SceneManager::OpenFirstSceneInstead(SceneType target) {
    if (std::find(SwitchTargets.begin(), SwitchTargets.end(), target) == SwitchTargets.end()) {
        throw std::out_of_range("no switch opens scene type " + std::to_string(static_cast<int>(target)));
    }
    GameContext::Current().Get<FirstSceneChoice>().Target = target;
}

void SceneManager::Load(const engine::FieldReader& fields) {
    m_configSource = fields.Context();
    SceneConfigList.clear();
    for (const engine::FieldReader& entry : fields.Elements("SceneConfigList")) {
        SceneConfig config;
        config.Type = static_cast<SceneType>(entry.GetEnum("Type", SceneTypeNames));
        config.Name = entry.Get<std::string>("Name");
        SceneConfigList.push_back(std::move(config));
    }
}

// A duplicate or missing entry, or a scene that is not shipped, stops start-up here
// with its name, before any switch has reset the bus.
void SceneManager::FirstInit() {
    ScenConfigDic.clear();
    for (const SceneConfig& config : SceneConfigList) {
        const std::string typeName(SceneTypeNames[static_cast<std::size_t>(config.Type)]);
        if (!ScenConfigDic.emplace(config.Type, config).second) {
            throw engine::ContentError(m_configSource + ": SceneConfigList lists " + typeName + " twice");
        }
        if (!GameContext::Current().Engine().GetResources().Exists("Scenes/" + config.Name)) {
            throw engine::ContentError(m_configSource + ": SceneConfigList names scene '" + config.Name +
                                       "', which is not shipped");
        }
    }
    for (const SceneType needed : SwitchTargets) {
        if (!ScenConfigDic.contains(needed)) {
            throw engine::ContentError(m_configSource + ": SceneConfigList has no entry for " +
                                       std::string(SceneTypeNames[static_cast<std::size_t>(needed)]));
        }
    }
    StartGame();
}

void SceneManager::StartGame() {
    if (const std::optional<SceneType> chosen = GameContext::Current().Get<FirstSceneChoice>().Target) {
        ChangeScene(*chosen);
    } else if (DataManager::Instance()->GetGameData()->HasFinishTutorial) {
        ToEduGame();
    } else {
        ToTutorialGame();
    }
}

void SceneManager::ToEduGame() {
    ChangeScene(SceneType::EduScene);
}
void SceneManager::ToRunGame() {
    ChangeScene(SceneType::RunScene);
}
void SceneManager::ToTutorialGame() {
    ChangeScene(SceneType::TutorialScene);
}

// The shared switch sequence; its order is fixed. The callers have hidden their
// screens and destroyed their managers before: this is their last action.
void SceneManager::ChangeScene(SceneType target) {
    StateManager* state = StateManager::Instance();
    GameContext& game = GameContext::Current();
    game.SceneSwitchUnderWay = true;
    // 1
    if (target == SceneType::RunScene) {
        state->HasInGame = true;
    }
    // 2: every handler registered so far, by any object, is dropped.
    game.Bus().Reset();
    // 3
    state->CurSceneType = target;
    // 4
    if (target == SceneType::RunScene || target == SceneType::TutorialScene) {
        state->RunState->Reset();
        // A run's first catch, death or knock posts a message for the first time mid-run.
        game.Bus().PreparePayloads();
    }
    // 5, 6: the two services that outlive scenes register again.
    UiManager::Instance()->OnChangeScene();
    AudioManager::Instance()->ReActivity();
    // 7
    CustomTimeManager::SetFpsRate(1.0f);
    // 8: the record is not saved here.
    if (target == SceneType::TutorialScene) {
        GameData* game = DataManager::Instance()->GetGameData();
        const BalanceConfig& balance = DataBalance::Instance()->Config;
        game->StartCharacterId = balance.FirstStartCharacter;
        game->StartThemeId = static_cast<int>(balance.FirstStartThemeType);
        AudioManager::Instance()->ChangeBgMusic(SceneType::RunScene);
    }
    // 9: applied by the engine at the end of this frame. Nothing is left to collect
    // afterwards (step 10): the world frees what the old scene held as it unloads it.
    GetGameObject()->GetWorld().RequestSceneLoad(ScenConfigDic.at(target).Name);
    game.SceneSwitchUnderWay = false;
}
