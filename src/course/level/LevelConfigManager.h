// The level configuration of the run and tutorial scenes: a scene singleton that reads
// LevelConfig (inline, or from the generated asset it names), checks it and indexes its
// records by id when its object starts. The level manager, the layers and the run and
// tutorial flows (Restart on a replay) read it.
#pragma once

#include "course/level/LevelConfig.h"
#include "frame/observers/ScenePersistentSingleton.h"

#include <map>
#include <string>
#include <string_view>

namespace engine {
class FieldReader;
}

class LevelConfigManager final : public ScenePersistentSingleton<LevelConfigManager> {
public:
    template <class T>
    using Dictionary = std::map<std::string, T*, std::less<>>;

    LevelConfig Config;
    // The records of Config by id; filled when the object starts.
    Dictionary<MixGroupsParameters> MixGroupsDic;
    Dictionary<MixGroupsRadomGroup> MixGroupsRadomGroupDic;
    Dictionary<LevelLayerElementConfig> LevelLayerElementConfigDic;
    Dictionary<LevelLayerElementGroupConfig> LevelLayerElementGroupConfigDic;

    // "Config" is the record itself or the asset path of a generated one ("Level/LevelConfig").
    void Load(const engine::FieldReader& fields);
    // Checks the configuration (against the scene's pools when the scene has a pool
    // manager), indexes it and draws the decoration names.
    void Start() override;
    // A replay: the decoration names stay as the scene's start drew them.
    void Restart();

    // Null when no record has the id.
    MixGroupsParameters* FindMixGroups(std::string_view id) const;
    const MixGroupsRadomGroup* FindMixGroupsRadomGroup(std::string_view id) const;
    const LevelLayerElementConfig* FindLevelLayerElementConfig(std::string_view id) const;
    const LevelLayerElementGroupConfig* FindLevelLayerElementGroupConfig(std::string_view id) const;
    // The configuration of the layer; null when the layer has none.
    const LevelLayerGlobalConfig* FindLayerConfig(LevelLayerType type) const;

    // Where Config was read from, for error messages.
    const std::string& Source() const { return m_source; }

private:
    void BuildDictionaries();

    std::string m_source;
};
