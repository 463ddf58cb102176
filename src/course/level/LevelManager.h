// Run manager 4: the course's eleven level layers. The run-scene driver makes it through
// the class factory, wakes, starts, ticks and resets it; while started it advances the
// course on every position report of the invisible leader, one layer step at a time: one
// step a report at a phone's 60 frames a second, and as many as a longer frame's game time
// holds, so that a slower device builds the course as fast as the runner reaches it.
#pragma once

#include "course/level/LevelConfig.h"
#include "course/level/LevelLayerManager.h"
#include "frame/bus/EventArgs.h"
#include "run/BaseManager.h"

#include <array>
#include <memory>

class LevelConfigLookup;

class LevelManager final : public BaseManager {
public:
    static constexpr int LayerCount = static_cast<int>(LevelLayerType::LevelLayerTypeCount);
    static constexpr float PhoneFrameSeconds = 1.0f / 60.0f;
    // The longest frame the engine gives lasts a third of a second.
    static constexpr int MaxStepsPerReport = 20;

    // Over the configuration of the scene's LevelConfigManager; without one the course is
    // empty.
    LevelManager();
    // Over a configuration and its lookups, which outlive the manager.
    LevelManager(LevelConfig& cfg, const LevelConfigLookup& lookup);
    ~LevelManager() override;

    void Awake() override { m_hasInit = false; }
    // Listens to the leader's reports and fills every layer.
    void Init() override;
    void Update() override {}
    void Reset() override;

    // Moves the first layer, in layer order, that has a step due at the runner's x; after a
    // frame longer than a phone's, again for each further phone frame it held.
    void CheckLevelLayerUpdate(CheckLevelLayerUpdateEventArgs& e);

    // Null when the configuration has no layer of that type (the configuration check
    // requires all eleven); such a layer is left out.
    LevelLayerManager* GetLayer(LevelLayerType type) const {
        return m_layersManagers[static_cast<std::size_t>(type)].get();
    }

private:
    void BuildLayers(const LevelConfigLookup& lookup);
    // Layer steps a report after a frame of this much game time may take.
    static int StepsFor(float frameSeconds);
    // Whether a layer was due at `x` and took its step.
    bool StepFirstDueLayer(float x);

    std::unique_ptr<const LevelConfigLookup> m_sceneLookup;
    LevelConfig m_emptyCfg;
    LevelConfig* m_cfg;
    std::array<std::unique_ptr<LevelLayerManager>, LayerCount> m_layersManagers;
};
