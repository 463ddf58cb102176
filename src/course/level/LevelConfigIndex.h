// The id lookups of a level configuration held outside a scene: it indexes the four lists of
// the configuration it is given, which must outlive it. Tests and benchmarks build their
// layers over one; a run uses the scene's LevelConfigManager instead.
#pragma once

#include "course/level/LevelConfig.h"
#include "course/level/LevelConfigLookup.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

class LevelConfigIndex final : public LevelConfigLookup {
public:
    explicit LevelConfigIndex(LevelConfig& config) {
        for (MixGroupsParameters& set : config.MixGroupsParametesList) {
            m_sets[set.Id] = &set;
        }
        for (MixGroupsRadomGroup& choice : config.MixGroupsRadomGroupList) {
            m_choices[choice.Id] = &choice;
        }
        for (LevelLayerElementConfig& element : config.LevelLayerElementConfigList) {
            m_elements[element.Id] = &element;
        }
        for (LevelLayerElementGroupConfig& content : config.LevelLayerElementGroupConfigList) {
            m_contents[content.Id] = &content;
        }
    }

    MixGroupsParameters* FindMixGroups(std::string_view id) const override { return Find(m_sets, id); }
    const MixGroupsRadomGroup* FindMixGroupsRadomGroup(std::string_view id) const override {
        return Find(m_choices, id);
    }
    const LevelLayerElementConfig* FindLevelLayerElementConfig(std::string_view id) const override {
        return Find(m_elements, id);
    }
    const LevelLayerElementGroupConfig* FindLevelLayerElementGroupConfig(std::string_view id) const override {
        return Find(m_contents, id);
    }

private:
    template <class T>
    using Index = std::map<std::string, T*, std::less<>>;

    template <class T>
    static T* Find(const Index<T>& index, std::string_view id) {
        const auto it = index.find(id);
        return it == index.end() ? nullptr : it->second;
    }

    Index<MixGroupsParameters> m_sets;
    Index<MixGroupsRadomGroup> m_choices;
    Index<LevelLayerElementConfig> m_elements;
    Index<LevelLayerElementGroupConfig> m_contents;
};
