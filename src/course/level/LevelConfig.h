// The course's level configuration: for each of the eleven level layers, its stages, the
// choice sets they draw from and the group sets those place, indexed by id when the run
// scene starts. LevelConfigManager loads and owns it; the layers and group instances read it.
#pragma once

#include "frame/types/LevelLayerType.h"
#include "frame/types/ObjectType.h"

#include <glm/vec3.hpp>
#include <string>
#include <vector>

namespace engine {
class FieldReader;
}

// One concrete arrangement: pool ids of one spawn pool at offsets from the group centre.
struct GroupParameters {
    std::string Id;
    ObjectType ObjectsType = ObjectType::Landforms;
    std::vector<std::string> ContainObjects;
    std::vector<glm::vec3> ContainObjectPositions;

    // Decoration names drawn once per scene load: "tree" becomes one of "tree_0".."tree_3",
    // then "grass" becomes "grass_2" one time in six, else "grass_1". Other types are left.
    void InitRandomObj();
};

// One slot of a group set: the alternatives of which one is placed each time.
struct GroupList {
    std::string ListName;
    ::ObjectType ObjectType = ::ObjectType::Landforms;
    std::vector<GroupParameters> Groups;
    // Placed when Groups is empty: takes the list's type and places nothing.
    GroupParameters EmptyParameter;

    void Init();
};

// One placeable group set.
struct MixGroupsParameters {
    std::string Id;
    bool IsEasterEggMixGroups = false;
    LevelLayerType LayerType = LevelLayerType::MixObstacle;
    std::vector<GroupList> GroupsList;
    // A component above 0 lets the set be mirrored along that axis.
    glm::vec3 FlipState{0.0f};

    void Init();
    // The arrangement to place for list `order`: a uniform draw of its Groups, or its
    // EmptyParameter when it has none.
    GroupParameters& ShowGroupInOrder(int order);
};

// A choice set of group sets.
struct MixGroupsRadomGroup {
    std::string Id;
    std::vector<std::string> RamGroupKeyList;
    int Rank = 0;
    // Drawn into a stage only when the current theme's rank is at least this.
    int MinOrder = 0;
};

struct LevelLayerElementConfig {
    std::string Id;
    std::vector<std::string> MixGroupsRadomGroupList;

    // A uniformly drawn entry of MixGroupsRadomGroupList.
    const std::string& RadomGroupKey() const;
};

// The content of a stage: how many draws it takes from each element config.
struct LevelLayerElementGroupConfig {
    std::string Id;
    std::vector<std::string> ElementConfigList;
    std::vector<int> ElementConfigRepeatNo;

    const LevelLayerElementConfig* GetNextConfigElement(int /*no*/) const { return nullptr; }
};

// One stage of a layer.
struct LevelLayerGlobalConfigElement {
    int StartNo = 0;
    // The stage ends once the layer's normal count exceeds this; 0 or below never ends.
    int EndNo = -1;
    std::string ElementGroupConfigKey;
    // The length of one shuffled turn: 1 to 20, the sum of the stage's repeat counts.
    int OneTurnNo = 1;

    int GetElementGroupConfigGroupOrder(const std::string& /*lastId*/, int /*curNo*/,
                                        int /*curInGroupNo*/) const {
        return 0;
    }
};

// One level layer.
struct LevelLayerGlobalConfig {
    LevelLayerType Type = LevelLayerType::NearbyView;
    int ShowGroupsNum = 1;
    glm::vec3 GroupsStartPosition{0.0f};
    glm::vec3 GroupsDistanceVec{0.0f};
    std::vector<LevelLayerGlobalConfigElement> GlobalCfgElements;
    float ShowNextOffset = 0.0f;
};

struct LevelConfig {
    std::vector<MixGroupsParameters> MixGroupsParametesList;
    std::vector<MixGroupsRadomGroup> MixGroupsRadomGroupList;
    std::vector<LevelLayerElementConfig> LevelLayerElementConfigList;
    std::vector<LevelLayerElementGroupConfig> LevelLayerElementGroupConfigList;
    std::vector<LevelLayerGlobalConfig> LayerCfgsList;

    // Reads the records; a field of the wrong shape is a ContentError naming it. The rules
    // the layers rely on are checked by LevelConfigCheck, not here.
    void Load(const engine::FieldReader& fields);
    // MixGroupsParameters::Init on every group set in list order.
    void Init();
};
