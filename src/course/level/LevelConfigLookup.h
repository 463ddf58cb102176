// The id lookups of the level configuration that the layers, their choosers and the group
// instances make. The scene's LevelConfigManager answers them in a run (LevelManager
// adapts it); a test answers them from a configuration of its own.
#pragma once

#include "course/level/LevelConfig.h"

#include <string_view>

class LevelConfigLookup {
public:
    virtual ~LevelConfigLookup() = default;

    // Null when no record has that id.
    virtual MixGroupsParameters* FindMixGroups(std::string_view id) const = 0;
    virtual const MixGroupsRadomGroup* FindMixGroupsRadomGroup(std::string_view id) const = 0;
    virtual const LevelLayerElementConfig* FindLevelLayerElementConfig(std::string_view id) const = 0;
    virtual const LevelLayerElementGroupConfig*
    FindLevelLayerElementGroupConfig(std::string_view id) const = 0;
};
