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
    virtual MixGroupsParameters* FindMixGroups(std::string_view id) = 0;
    virtual MixGroupsRadomGroup* FindRadomGroup(std::string_view id) = 0;
    virtual LevelLayerElementConfig* FindElementConfig(std::string_view id) = 0;
    virtual LevelLayerElementGroupConfig* FindElementGroupConfig(std::string_view id) = 0;
};
