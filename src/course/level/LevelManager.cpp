/*
 * Builds a layer manager for each configured type and advances the layers on the leader's position
 * reports. Frame time turns a report into a number of steps, and each step goes to the first layer
 * in the array that is due, so a lower layer type is served before a higher one. Init subscribes
 * to the reports and fills the layers; Reset clears them and unsubscribes.
 */
#include "course/level/LevelManager.h"

#include "course/level/LevelConfigLookup.h"
#include "course/level/LevelConfigManager.h"
#include "engine/Engine.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "frame/CustomTimeManager.h"
#include "frame/bus/EventHandler.h"
#include "frame/context/GameContext.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// The scene's configuration manager as the layers' lookups.
class SceneLevelConfigLookup final : public LevelConfigLookup {
public:
    explicit SceneLevelConfigLookup(const LevelConfigManager& manager) : m_manager(manager) {}

    MixGroupsParameters* FindMixGroups(std::string_view id) const override {
        return m_manager.FindMixGroups(id);
    }
    const MixGroupsRadomGroup* FindMixGroupsRadomGroup(std::string_view id) const override {
        return m_manager.FindMixGroupsRadomGroup(id);
    }
    const LevelLayerElementConfig* FindLevelLayerElementConfig(std::string_view id) const override {
        return m_manager.FindLevelLayerElementConfig(id);
    }
    const LevelLayerElementGroupConfig* FindLevelLayerElementGroupConfig(std::string_view id) const override {
        return m_manager.FindLevelLayerElementGroupConfig(id);
    }

private:
    const LevelConfigManager& m_manager;
};

// Init and Reset both build the handler here, so the removal names the same method and object as
// the registration.
EventHandler CheckHandler(LevelManager* manager) {
    return EventHandler::Of<MessageType::CheckLevelLayerUpdate, &LevelManager::CheckLevelLayerUpdate>(
        manager);
}

} // namespace

LevelManager::LevelManager() : m_cfg(&m_emptyCfg) {
    const engine::World& world = GameContext::Current().Engine().GetWorld();
    LevelConfigManager* scene = world.FindObjectOfType<LevelConfigManager>(true);
    if (scene == nullptr) {
        // m_cfg stays on the empty configuration and the layer pointers stay null, which Init,
        // Reset and the step loop skip.
        return;
    }
    m_sceneLookup = std::make_unique<SceneLevelConfigLookup>(*scene);
    m_cfg = &scene->Config;
    BuildLayers(*m_sceneLookup);
}

LevelManager::LevelManager(LevelConfig& cfg, const LevelConfigLookup& lookup) : m_cfg(&cfg) {
    BuildLayers(lookup);
}

// Defined here because deleting m_sceneLookup needs the full LevelConfigLookup type, which the
// header only declares.
LevelManager::~LevelManager() = default;

void LevelManager::BuildLayers(const LevelConfigLookup& lookup) {
    // Each layer's state keeps a reference to its list entry, so the list must not be rebuilt
    // while the layers live.
    for (const LevelLayerGlobalConfig& config : m_cfg->LayerCfgsList) {
        const int type = static_cast<int>(config.Type);
        // The type becomes the array index, so its range is checked first. Of two entries with one
        // type, the later replaces the earlier.
        if (type < 0 || type >= LayerCount) {
            engine::Log::Error("level layer of unknown type " + std::to_string(type) + " left out");
            continue;
        }
        m_layersManagers[static_cast<std::size_t>(type)] =
            std::make_unique<LevelLayerManager>(config, lookup);
    }
}

void LevelManager::Init() {
    AddEventHandler(MessageType::CheckLevelLayerUpdate, CheckHandler(this));
    for (int i = 0; i < LayerCount; ++i) {
        if (LevelLayerManager* layer = m_layersManagers[static_cast<std::size_t>(i)].get()) {
            layer->StartShow();
        }
    }
    m_hasInit = true;
}

void LevelManager::Reset() {
    m_hasInit = false;
    for (std::unique_ptr<LevelLayerManager>& layer : m_layersManagers) {
        if (layer) {
            layer->Reset();
        }
    }
    RemoveEventHandler(MessageType::CheckLevelLayerUpdate, CheckHandler(this));
}

// A frame of 0.05 s gives 3 steps, and 0.5 s, which rounds to 30, is cut to 20; a frame time of 0
// still gives 1.
int LevelManager::StepsFor(float frameSeconds) {
    const auto steps = static_cast<int>(std::lround(frameSeconds / PhoneFrameSeconds));
    return std::clamp(steps, 1, MaxStepsPerReport);
}

void LevelManager::CheckLevelLayerUpdate(CheckLevelLayerUpdateEventArgs& e) {
    const int steps = StepsFor(CustomTimeManager::GetDelateTime());
    for (int i = 0; i < steps; ++i) {
        // x is the same for all steps of a report, so once no layer is due, further steps would
        // find none either.
        if (!StepFirstDueLayer(e.CurCharacterControllerPositionX)) {
            return;
        }
    }
}

bool LevelManager::StepFirstDueLayer(float x) {
    for (std::unique_ptr<LevelLayerManager>& layer : m_layersManagers) {
        if (layer && layer->CanShowNextMixGroup(x)) {
            layer->ShowNextGroup();
            return true;
        }
    }
    return false;
}
