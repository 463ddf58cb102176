/*
 * Reads a level configuration, either written inline or kept in an asset that the scene names, and
 * answers lookups in it. Load fills Config and remembers its source; Start then checks the
 * records, indexes them by id and initialises them. The id lookups find nothing until Start has
 * run. The dictionaries point into Config's own lists, so growing or replacing a list afterwards
 * leaves them dangling until they are rebuilt.
 */
#include "course/level/LevelConfigManager.h"

#include "course/level/LevelConfigCheck.h"
#include "engine/assets/FieldReader.h"
#include "engine/assets/Resources.h"
#include "engine/core/World.h"
#include "pools/PoolManager.h"

namespace {

template <class T>
T* FindEntry(const LevelConfigManager::Dictionary<T>& dictionary, std::string_view id) {
    const auto it = dictionary.find(id);
    return it == dictionary.end() ? nullptr : it->second;
}

template <class T>
void Index(std::vector<T>& list, LevelConfigManager::Dictionary<T>& dictionary) {
    // Clearing first drops pointers from an earlier build; emplace keeps the first record if an id
    // repeats.
    dictionary.clear();
    for (T& record : list) {
        dictionary.emplace(record.Id, &record);
    }
}

} // namespace

void LevelConfigManager::Load(const engine::FieldReader& fields) {
    if (fields.Has("Config") && fields.Node().at("Config").is_string()) {
        const std::string path = fields.Get<std::string>("Config");
        engine::Resources& resources = engine::Resources::Get();
        if (!resources.Exists(path)) {
            fields.Fail("Config", "names a missing level configuration '" + path + "'");
        }
        // Errors in the asset's fields are reported against the asset, not the scene that names
        // it.
        m_source = engine::Resources::DisplayName(path);
        Config.Load(engine::FieldReader(resources.LoadJson(path), m_source));
        return;
    }
    const engine::FieldReader config = fields.Child("Config");
    m_source = config.Context();
    Config.Load(config);
}

void LevelConfigManager::Start() {
    const PoolManager* pools = GetGameObject()->GetWorld().FindObjectOfType<PoolManager>(true);
    // Runs before indexing, so a configuration that throws here leaves the dictionaries unbuilt.
    // Without a pool manager the pool rules are skipped.
    LevelConfigCheck::Check(Config, m_source, pools ? &pools->Config : nullptr);
    BuildDictionaries();
    Config.Init();
}

// Neither checks nor indexes again; the dictionaries from Start stay in use.
void LevelConfigManager::Restart() {
    Config.Init();
}

void LevelConfigManager::BuildDictionaries() {
    Index(Config.MixGroupsParametesList, MixGroupsDic);
    Index(Config.MixGroupsRadomGroupList, MixGroupsRadomGroupDic);
    Index(Config.LevelLayerElementConfigList, LevelLayerElementConfigDic);
    Index(Config.LevelLayerElementGroupConfigList, LevelLayerElementGroupConfigDic);
}

MixGroupsParameters* LevelConfigManager::FindMixGroups(std::string_view id) const {
    return FindEntry(MixGroupsDic, id);
}

const MixGroupsRadomGroup* LevelConfigManager::FindMixGroupsRadomGroup(std::string_view id) const {
    return FindEntry(MixGroupsRadomGroupDic, id);
}

const LevelLayerElementConfig* LevelConfigManager::FindLevelLayerElementConfig(std::string_view id) const {
    return FindEntry(LevelLayerElementConfigDic, id);
}

const LevelLayerElementGroupConfig*
LevelConfigManager::FindLevelLayerElementGroupConfig(std::string_view id) const {
    return FindEntry(LevelLayerElementGroupConfigDic, id);
}

const LevelLayerGlobalConfig* LevelConfigManager::FindLayerConfig(LevelLayerType type) const {
    // Scans Config directly, so it works once Load is done; the first layer of the type wins.
    for (const LevelLayerGlobalConfig& layer : Config.LayerCfgsList) {
        if (layer.Type == type) {
            return &layer;
        }
    }
    return nullptr;
}
