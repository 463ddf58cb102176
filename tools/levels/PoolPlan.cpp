#include "levels/PoolPlan.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>
#include <vector>

namespace levels {
namespace {

// How a kind lives in its pool.
enum class Kind {
    // Returned by its group; no AI.
    Scenery,
    // Owns an AI and returns itself: fixed size, SelfDestory.
    SelfReturning,
    // Owns an AI but its group returns it: fixed size.
    Returned,
    // An effect: returns itself and may grow.
    Effect,
};

struct Entry {
    const char* Id;
    const char* Type;
    Kind How;
    // Copies besides what the level shows (effects: all of them).
    int Extra;
    // How far behind the runner a copy that returns itself goes back (the game's AIs:
    // 200 for trees and rocks, 100 for items, tombs and the decorative UFO, 50 for crabs).
    float Behind = 0.0f;
};

constexpr Entry Entries[] = {
    {"ground_center", "Landforms", Kind::Scenery, 1},
    {"ground_left", "Landforms", Kind::Scenery, 1},
    {"ground_right", "Landforms", Kind::Scenery, 1},
    {"water_below", "Landforms", Kind::Scenery, 1},
    {"water_above", "Landforms", Kind::Scenery, 1},
    {"rockS", "Obstacle", Kind::SelfReturning, 2, 200},
    {"rockM", "Obstacle", Kind::SelfReturning, 2, 200},
    {"rockL", "Obstacle", Kind::SelfReturning, 2, 200},
    {"rockX", "Obstacle", Kind::SelfReturning, 2, 200},
    {"bull", "Obstacle", Kind::Returned, 1},
    {"crab", "Obstacle", Kind::SelfReturning, 2, 50},
    {"chomper", "Obstacle", Kind::Returned, 1},
    {"shark", "Obstacle", Kind::Returned, 1},
    {"magma", "Obstacle", Kind::Returned, 1},
    {"waterHole", "Obstacle", Kind::Scenery, 1},
    {"meteor", "Obstacle", Kind::Returned, 1},
    {"mammoth", "Obstacle", Kind::Returned, 1},
    {"skeletons", "Obstacle", Kind::Returned, 1},
    {"volcano", "Obstacle", Kind::Scenery, 2},
    {"bullet", "Obstacle", Kind::SelfReturning, 6, 100},
    {"tree_0", "Decorate", Kind::SelfReturning, 2, 200},
    {"tree_1", "Decorate", Kind::SelfReturning, 2, 200},
    {"tree_2", "Decorate", Kind::SelfReturning, 2, 200},
    {"tree_3", "Decorate", Kind::SelfReturning, 2, 200},
    {"grass_1", "Decorate", Kind::Scenery, 4},
    {"grass_2", "Decorate", Kind::Scenery, 4},
    {"bush", "Decorate", Kind::Scenery, 2},
    {"flower", "Decorate", Kind::Scenery, 2},
    {"reed", "Decorate", Kind::Scenery, 2},
    {"lily", "Decorate", Kind::Scenery, 2},
    {"water_rock", "Decorate", Kind::Scenery, 2},
    {"islet", "Decorate", Kind::Scenery, 2},
    {"hill_0", "Decorate", Kind::Scenery, 1},
    {"hill_1", "Decorate", Kind::Scenery, 1},
    {"hill_2", "Decorate", Kind::Scenery, 1},
    {"cloud_0", "Decorate", Kind::Scenery, 1},
    {"cloud_1", "Decorate", Kind::Scenery, 1},
    {"weather", "Decorate", Kind::Scenery, 1},
    {"tomb", "Decorate", Kind::SelfReturning, 1, 100},
    {"decorateUfo", "Decorate", Kind::SelfReturning, 1, 100},
    {"easterEggTree", "Decorate", Kind::SelfReturning, 1, 200},
    {"coin", "Item", Kind::Scenery, 12},
    {"item", "Item", Kind::SelfReturning, 1, 100},
    {"boxItem", "Item", Kind::SelfReturning, 1, 100},
    // A runaway animal drops one every 0.5 to 0.9 s while it runs up to 220 ahead of the
    // leader, and each stays until it is 100 behind the leader: at 58 m/s, 2 a second for
    // 320 / 58 s.
    {"specialItem", "Item", Kind::SelfReturning, 12, 100},
    {"meat", "Item", Kind::Scenery, 1},
    {"egg", "Item", Kind::Scenery, 1},
    {"characterCageFinded", "Item", Kind::Returned, 1},
    {"characterCageUnfinded", "Item", Kind::Returned, 1},
    {"ufo_effect", "Effect", Kind::Effect, 2},
    {"goldBoxEffect", "Effect", Kind::Effect, 2},
    {"specialBoxEffect", "Effect", Kind::Effect, 2},
    {"ufoStartEffect", "Effect", Kind::Effect, 2},
    {"characterEatMeatEffect", "Effect", Kind::Effect, 2},
    // One eat effect per coin for 2 s: coins lie 3 m apart and the leader runs at most
    // 58 m/s x 1.3, so up to 51 show at once, and one more in the frame the oldest goes.
    {"eatCoinEffect", "Effect", Kind::Effect, 52},
    {"bombEffect", "Effect", Kind::Effect, 6},
    {"eggEffect", "Effect", Kind::Effect, 6},
    {"chomperDeadEffect", "Effect", Kind::Effect, 4},
    {"characterDropWaterEffect", "Effect", Kind::Effect, 6},
    // A queue under the god buff (the UFO sets it down with one) breaks every rock of a
    // rock field it runs through, each rock's puff lasting 1 s.
    {"rockDeadEffectS", "Effect", Kind::Effect, 24},
    {"rockDeadEffectM", "Effect", Kind::Effect, 24},
    {"rockDeadEffectL", "Effect", Kind::Effect, 24},
    {"rockDeadEffectX", "Effect", Kind::Effect, 24},
    {"bulletHitEffect", "Effect", Kind::Effect, 4},
    {"splashEffect", "Effect", Kind::Effect, 6},
    {"bigBuffEffect", "Effect", Kind::Effect, 2},
    // Each bone of a skeleton puffs for 1 s when a god-buffed queue runs through it, and a
    // skeleton field holds dozens of bones.
    {"hitEffect", "Effect", Kind::Effect, 64},
    {"knockOutEffect", "Effect", Kind::Effect, 4},
    {"characterDeadEffect", "Effect", Kind::Effect, 4},
    {"electronicDeadEffect", "Effect", Kind::Effect, 2},
    {"cloneEffect", "Effect", Kind::Effect, 2},
    {"ufoLandEffect", "Effect", Kind::Effect, 2},
};

// The pools a decoration name is drawn into at load.
std::vector<std::string> Drawn(std::string_view type, const std::string& name) {
    if (type == "Decorate" && name == "tree") {
        return {"tree_0", "tree_1", "tree_2", "tree_3"};
    }
    if (type == "Decorate" && name == "grass") {
        return {"grass_1", "grass_2"};
    }
    return {name};
}

float BehindOf(const std::string& key) {
    for (const Entry& entry : Entries) {
        if (key == std::string(entry.Type) + "/" + entry.Id) {
            return entry.Behind;
        }
    }
    return 0.0f;
}

// Groups of a layer whose copies of a pool may be out at once: a group holds its copies
// for ShowGroupsNum steps up to ShowNextOffset behind the runner; a copy that returns
// itself stays until it is `behind` behind the runner, from as far ahead of its centre as
// it stood.
int GroupsOut(const json& layer, float farthestAhead, float behind) {
    const int groups = layer.at("ShowGroupsNum").get<int>();
    const float step = layer.at("GroupsDistanceVec").at(0).get<float>();
    const float held = static_cast<float>(groups) * step;
    const float out =
        behind > 0.0f ? held - layer.at("ShowNextOffset").get<float>() + farthestAhead + behind : held;
    return std::max(groups, static_cast<int>(std::ceil(out / step - 1e-4f)));
}

struct Share {
    int Most = 0;
    float FarthestAhead = -std::numeric_limits<float>::infinity();
};

} // namespace

std::map<std::string, int> MostShown(const json& levelConfig) {
    // Per set: the most copies of each pool one placement shows, and how far ahead of the
    // group's centre one stands (either way when the set mirrors along x).
    std::map<std::string, std::map<std::string, Share>> bySet;
    for (const json& set : levelConfig.at("MixGroupsParametesList")) {
        std::map<std::string, Share>& shares = bySet[set.at("Id").get<std::string>()];
        const bool mirrorsX = set.contains("FlipState") && set.at("FlipState").at(0).get<float>() > 0.0f;
        std::map<std::string, int> most;
        for (const json& list : set.at("GroupsList")) {
            std::map<std::string, int> listMost;
            for (const json& p : list.at("Groups")) {
                const auto type = p.at("ObjectsType").get<std::string>();
                std::map<std::string, int> counts;
                for (std::size_t i = 0; i < p.at("ContainObjects").size(); ++i) {
                    const float x = p.at("ContainObjectPositions").at(i).at(0).get<float>();
                    for (const std::string& pool :
                         Drawn(type, p.at("ContainObjects").at(i).get<std::string>())) {
                        ++counts[type + "/" + pool];
                        Share& share = shares[type + "/" + pool];
                        share.FarthestAhead = std::max(share.FarthestAhead, mirrorsX ? std::abs(x) : x);
                    }
                }
                for (const auto& [pool, count] : counts) {
                    listMost[pool] = std::max(listMost[pool], count);
                }
            }
            for (const auto& [pool, count] : listMost) {
                most[pool] += count;
            }
        }
        for (const auto& [pool, count] : most) {
            shares[pool].Most = count;
        }
    }
    std::map<std::string, std::vector<std::string>> choices;
    for (const json& choice : levelConfig.at("MixGroupsRadomGroupList")) {
        choices[choice.at("Id").get<std::string>()] =
            choice.at("RamGroupKeyList").get<std::vector<std::string>>();
    }
    std::map<std::string, std::vector<std::string>> elements;
    for (const json& element : levelConfig.at("LevelLayerElementConfigList")) {
        elements[element.at("Id").get<std::string>()] =
            element.at("MixGroupsRadomGroupList").get<std::vector<std::string>>();
    }
    std::map<std::string, std::vector<std::string>> contents;
    for (const json& content : levelConfig.at("LevelLayerElementGroupConfigList")) {
        contents[content.at("Id").get<std::string>()] =
            content.at("ElementConfigList").get<std::vector<std::string>>();
    }

    std::map<std::string, int> shown;
    for (const json& layer : levelConfig.at("LayerCfgsList")) {
        std::vector<std::string> sets;
        for (const json& stage : layer.at("GlobalCfgElements")) {
            for (const std::string& element :
                 contents.at(stage.at("ElementGroupConfigKey").get<std::string>())) {
                for (const std::string& choice : elements.at(element)) {
                    sets.insert(sets.end(), choices.at(choice).begin(), choices.at(choice).end());
                }
            }
        }
        if (layer.at("Type") == "MixObstacle") {
            sets.push_back("0");
            for (const char* id : {"1000", "2000", "3000", "4000", "20000"}) {
                sets.insert(sets.end(), choices.at(id).begin(), choices.at(id).end());
            }
        }
        std::map<std::string, Share> layerShares;
        for (const std::string& set : sets) {
            for (const auto& [pool, share] : bySet.at(set)) {
                Share& most = layerShares[pool];
                most.Most = std::max(most.Most, share.Most);
                most.FarthestAhead = std::max(most.FarthestAhead, share.FarthestAhead);
            }
        }
        for (const auto& [pool, share] : layerShares) {
            shown[pool] += share.Most * GroupsOut(layer, share.FarthestAhead, BehindOf(pool));
        }
    }
    return shown;
}

json BuildPoolConfig(const json& levelConfig) {
    const std::map<std::string, int> shown = MostShown(levelConfig);
    json entries = json::array();
    for (const Entry& entry : Entries) {
        const auto it = shown.find(std::string(entry.Type) + "/" + entry.Id);
        const int count = (it == shown.end() ? 0 : it->second) + entry.Extra;
        const bool returnsItself = entry.How == Kind::SelfReturning || entry.How == Kind::Effect;
        // Scenery may grow as a safety; kinds with an AI keep the size they are built with.
        const bool growable = entry.How == Kind::Scenery || entry.How == Kind::Effect;
        entries.push_back({{"Id", entry.Id},
                           {"BelongType", entry.Type},
                           {"ContainPrefab", std::string("Prefab/") + entry.Type + "/" + entry.Id},
                           {"SelfDestory", returnsItself},
                           {"AutoEnsureNumber", growable && std::string_view(entry.Id) != "bombEffect"},
                           {"ContainNumber", count}});
    }
    return {{"AllPrefabPoolParameters", entries}};
}

} // namespace levels
