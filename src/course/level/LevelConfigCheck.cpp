/*
 * Rejects a level configuration that breaks a rule the course relies on, by throwing a
 * ContentError at the first fault. A Checker indexes the four lists that have ids, then follows
 * the references from group sets up to layers, so that the later steps can look keys up without
 * testing them again. While checking the layers it records which group sets each of them can
 * place. If pools are given, the last step uses that record to compare the size of each pool with
 * the number of copies that may be out at once.
 */
#include "course/level/LevelConfigCheck.h"

#include "course/level/GroupObjectManager.h"
#include "course/level/LevelConfig.h"
#include "course/package/SelfReturnReach.h"
#include "engine/assets/ContentError.h"
#include "frame/GlobalStringConst.h"
#include "pools/PoolConfig.h"
#include "pools/PrefabTemplate.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace {

// The choice sets with fixed roles on the mix-obstacle layer.
constexpr std::array<std::string_view, 5> FixedChoiceSets = {"1000", "2000", "3000", "4000", "20000"};
// The set the mix-obstacle layer places while an animal is being saved, and falls back to.
constexpr std::string_view FallbackGroupSet = "0";
// CheckChoiceSet demands IsEasterEggMixGroups of each group set that this choice set names.
constexpr std::string_view EasterEggChoiceSet = "20000";
// An Item arrangement naming one of these needs IsEasterEggMixGroups on its group set.
constexpr std::array<std::string_view, 2> CagePools = {"characterCageFinded", "characterCageUnfinded"};
// These must match what GroupParameters::InitRandomObj can produce, "tree_" with 0 to 3 here and
// the two grass names below. If a new name is added there and not here, neither its pool nor its
// copies are checked.
constexpr std::array<std::string_view, 4> TreePools = {"tree_0", "tree_1", "tree_2", "tree_3"};
constexpr std::array<std::string_view, 2> GrassPools = {"grass_1", "grass_2"};
// The list types, in this order, that each group set of the mix-obstacle layer must have.
constexpr std::array<ObjectType, 3> MixShape = {ObjectType::Obstacle, ObjectType::Decorate, ObjectType::Item};

// The pools a decoration name is drawn into when the scene loads; none for a name kept as it is.
std::span<const std::string_view> DrawnPools(const GroupParameters& p, const std::string& name) {
    // Names are drawn for decorations only, as in InitRandomObj: an Obstacle entry called "tree"
    // keeps its name and needs a pool of that name.
    if (p.ObjectsType != ObjectType::Decorate) {
        return {};
    }
    if (name == "tree") {
        return TreePools;
    }
    if (name == "grass") {
        return GrassPools;
    }
    return {};
}

bool Placeable(ObjectType type) {
    // A type without room for objects cannot be placed, so the allowed types follow from the
    // switch in ObjectNumber and need no second list here.
    return GroupObjectManager::ObjectNumber(type) > 0;
}

bool IsGroundOrWater(LevelLayerType type) {
    switch (type) {
    case LevelLayerType::BelowWater:
    case LevelLayerType::AboveWater:
    case LevelLayerType::CenterGround:
    case LevelLayerType::LeftGround:
    case LevelLayerType::RightGround:
        return true;
    default:
        return false;
    }
}

std::string Quoted(std::string_view id) {
    return "'" + std::string(id) + "'";
}

std::string TypeName(ObjectType type) {
    const auto index = static_cast<std::size_t>(type);
    // A value outside the table is printed as its number, so that building an error message never
    // reads past the table's end.
    return index < GlobalStringConst::ObjectTypeStr.size()
               ? std::string(GlobalStringConst::ObjectTypeStr[index])
               : std::to_string(index);
}

std::string LayerName(LevelLayerType type) {
    const auto index = static_cast<std::size_t>(type);
    return index < GlobalStringConst::LevelLayerTypeStr.size()
               ? std::string(GlobalStringConst::LevelLayerTypeStr[index])
               : std::to_string(index);
}

template <class T>
std::map<std::string_view, const T*> IndexById(const std::vector<T>& list, std::string_view file,
                                               std::string_view what) {
    // The keys are views of the records' own Id strings and the values point at the records, so
    // the list must not be changed while the index is in use.
    std::map<std::string_view, const T*> index;
    for (const T& record : list) {
        // When the id is already present, emplace keeps the first entry and returns false, so the
        // later record is the one reported.
        if (!index.emplace(record.Id, &record).second) {
            throw engine::ContentError(std::string(file) + ": " + std::string(what) + " " +
                                       Quoted(record.Id) + ": field 'Id' repeats an earlier id");
        }
    }
    return index;
}

// Runs the rules over one configuration. It keeps references, views and pointers to the caller's
// config, file name and pools instead of copies, so all of them must outlive it.
class Checker {
public:
    // Building the indexes can already throw, for a repeated id. A null pools is allowed and
    // leaves out the checks of pool names and pool sizes.
    Checker(const LevelConfig& config, std::string_view file, const PoolConfig* pools)
        : m_config(config), m_file(file), m_pools(pools),
          m_sets(IndexById(config.MixGroupsParametesList, file, "group set")),
          m_choices(IndexById(config.MixGroupsRadomGroupList, file, "choice set")),
          m_elements(IndexById(config.LevelLayerElementConfigList, file, "element config")),
          m_contents(IndexById(config.LevelLayerElementGroupConfigList, file, "stage content")) {}

    // The order is a dependency. Once the loops are through, each stage content names known
    // element configs, these name known choice sets, and those name known group sets, so
    // PlaceableSets can walk the chain with at(). CheckPoolSizes must come after CheckLayers,
    // which fills m_placeable.
    void Run() {
        RequireFixedRecords();
        for (const MixGroupsParameters& set : m_config.MixGroupsParametesList) {
            CheckGroupSet(set);
        }
        for (const MixGroupsRadomGroup& choice : m_config.MixGroupsRadomGroupList) {
            CheckChoiceSet(choice);
        }
        for (const LevelLayerElementConfig& element : m_config.LevelLayerElementConfigList) {
            CheckElementConfig(element);
        }
        for (const LevelLayerElementGroupConfig& content : m_config.LevelLayerElementGroupConfigList) {
            CheckStageContent(content);
        }
        CheckLayers();
        if (m_pools) {
            CheckPoolSizes();
        }
    }

private:
    // Does not return, so the code after a failed test may rely on what was tested; CheckChoiceSet
    // uses set->second in this way right after its lookup.
    [[noreturn]] void Fail(const std::string& where, std::string_view field,
                           const std::string& problem) const {
        throw engine::ContentError(std::string(m_file) + ": " + where + ": field '" + std::string(field) +
                                   "' " + problem);
    }

    // A pool's fault is the scene's: the message names where the pool was read.
    [[noreturn]] static void FailPool(const PrefabPoolParameter& pool, std::string_view field,
                                      const std::string& problem) {
        const std::string source = pool.Source.empty() ? "the scene's pools" : pool.Source;
        throw engine::ContentError(source + ": pool " + Quoted(pool.Id) + ": field '" + std::string(field) +
                                   "' " + problem);
    }

    // These records are used by their fixed ids and not through a stage, so the checks of
    // references between records would not notice that one is missing. PlaceableSets also looks
    // them up with at().
    void RequireFixedRecords() const {
        if (!m_sets.contains(FallbackGroupSet)) {
            Fail("group set '0'", "MixGroupsParametesList",
                 "is missing: the mix-obstacle layer falls back to it");
        }
        for (const std::string_view id : FixedChoiceSets) {
            if (!m_choices.contains(id)) {
                Fail("choice set " + Quoted(id), "MixGroupsRadomGroupList",
                     "is missing: the mix-obstacle layer places it by role");
            }
        }
    }

    void CheckGroupSet(const MixGroupsParameters& set) const {
        const std::string where = "group set " + Quoted(set.Id);
        if (set.GroupsList.empty()) {
            Fail(where, "GroupsList", "is empty");
        }
        for (std::size_t i = 0; i < set.GroupsList.size(); ++i) {
            const GroupList& list = set.GroupsList[i];
            const std::string listWhere = where + " list " + std::to_string(i);
            if (!Placeable(list.ObjectType)) {
                Fail(listWhere, "ObjectType",
                     "is " + TypeName(list.ObjectType) +
                         "; a list holds Landforms, Obstacle, Decorate or Item");
            }
            // ShowGroupInOrder hands this arrangement out when the list has no others. It does not
            // go through CheckArrangement, so objects named in it would escape the checks of type,
            // number and pool.
            if (!list.EmptyParameter.ContainObjects.empty()) {
                Fail(listWhere, "EmptyParameter", "must place nothing");
            }
            for (std::size_t j = 0; j < list.Groups.size(); ++j) {
                CheckArrangement(set, list, list.Groups[j],
                                 listWhere + " arrangement " + std::to_string(j) + " " +
                                     Quoted(list.Groups[j].Id));
            }
        }
    }

    void CheckArrangement(const MixGroupsParameters& set, const GroupList& list, const GroupParameters& p,
                          const std::string& where) const {
        // A GroupObjectManager keeps the array it was built with, so a change of type could
        // overflow it: a Decorate arrangement may hold 112 objects, while a slot built for
        // Obstacle has room for 26.
        if (p.ObjectsType != list.ObjectType) {
            Fail(where, "ObjectsType",
                 "is " + TypeName(p.ObjectsType) + " but its list holds " + TypeName(list.ObjectType));
        }
        // At run time PlacedCount goes by the shorter list without a message, so 10 names with 9
        // offsets would lose one object unnoticed. The difference is therefore reported here.
        if (p.ContainObjectPositions.size() != p.ContainObjects.size()) {
            Fail(where, "ContainObjectPositions",
                 "holds " + std::to_string(p.ContainObjectPositions.size()) + " offsets for " +
                     std::to_string(p.ContainObjects.size()) + " objects");
        }
        // The limit is the same number that sizes the slot's array, so 26 obstacles pass and 27
        // fail here; PlacedCount would cut the list at 26.
        const int capacity = GroupObjectManager::ObjectNumber(p.ObjectsType);
        if (static_cast<int>(p.ContainObjects.size()) > capacity) {
            Fail(where, "ContainObjects",
                 "holds " + std::to_string(p.ContainObjects.size()) + " objects; at most " +
                     std::to_string(capacity) + " fit one " + TypeName(p.ObjectsType) + " arrangement");
        }
        for (const std::string& name : p.ContainObjects) {
            const bool isCage = std::find(CagePools.begin(), CagePools.end(), name) != CagePools.end();
            // The rule holds for Item arrangements only; the same name in a list of another type
            // passes this test and goes on to the pool check.
            if (isCage && p.ObjectsType == ObjectType::Item && !set.IsEasterEggMixGroups) {
                Fail(where, "IsEasterEggMixGroups",
                     "must be set: the cage " + Quoted(name) + " must show whenever the set is placed");
            }
            CheckPoolName(p, name, where);
        }
    }

    void CheckPoolName(const GroupParameters& p, const std::string& name, const std::string& where) const {
        if (!m_pools) {
            return;
        }
        // A drawn name can turn into any of its pools, so all of them must exist: "tree" leads to
        // four lookups. For other names the span is empty and the name itself is looked up.
        const std::span<const std::string_view> drawn = DrawnPools(p, name);
        for (const std::string_view pool : drawn) {
            RequirePool(pool, p.ObjectsType, where, " (drawn for " + Quoted(name) + ")");
        }
        if (drawn.empty()) {
            RequirePool(name, p.ObjectsType, where, "");
        }
    }

    void RequirePool(std::string_view name, ObjectType type, const std::string& where,
                     const std::string& note) const {
        const auto& pools = m_pools->AllPrefabPoolParameters;
        const bool found = std::any_of(pools.begin(), pools.end(), [&](const PrefabPoolParameter& pool) {
            // The id alone is not enough, because GroupObjectManager loads only from the spawn
            // pool of the arrangement's type: an Obstacle pool does not serve a Decorate entry of
            // the same name.
            return pool.Id == name && pool.BelongType == type;
        });
        if (!found) {
            Fail(where, "ContainObjects",
                 "names " + Quoted(name) + note + ", which is no " + TypeName(type) + " pool of the scene");
        }
    }

    void CheckChoiceSet(const MixGroupsRadomGroup& choice) const {
        const std::string where = "choice set " + Quoted(choice.Id);
        if (choice.RamGroupKeyList.empty()) {
            Fail(where, "RamGroupKeyList", "is empty");
        }
        for (const std::string& key : choice.RamGroupKeyList) {
            const auto set = m_sets.find(key);
            if (set == m_sets.end()) {
                Fail(where, "RamGroupKeyList", "names no group set " + Quoted(key));
            }
            // The missing flag belongs to the group set, so the message names that set and not the
            // choice set that refers to it.
            if (choice.Id == EasterEggChoiceSet && !set->second->IsEasterEggMixGroups) {
                Fail("group set " + Quoted(key), "IsEasterEggMixGroups",
                     "must be set: the easter egg must show whenever it is placed");
            }
        }
    }

    void CheckElementConfig(const LevelLayerElementConfig& element) const {
        const std::string where = "element config " + Quoted(element.Id);
        if (element.MixGroupsRadomGroupList.empty()) {
            Fail(where, "MixGroupsRadomGroupList", "is empty");
        }
        bool anyRank = false;
        for (const std::string& key : element.MixGroupsRadomGroupList) {
            const auto choice = m_choices.find(key);
            if (choice == m_choices.end()) {
                Fail(where, "MixGroupsRadomGroupList", "names no choice set " + Quoted(key));
            }
            // One choice set open to rank 0 is enough: MinOrder values 0 and 3 pass, while 2 and 3
            // fail because a theme of rank 0 would have nothing to draw.
            anyRank = anyRank || choice->second->MinOrder <= 0;
        }
        if (!anyRank) {
            Fail(where, "MixGroupsRadomGroupList",
                 "holds no choice set with MinOrder 0, so no island can draw it");
        }
    }

    void CheckStageContent(const LevelLayerElementGroupConfig& content) const {
        const std::string where = "stage content " + Quoted(content.Id);
        // The two lists are read side by side with one index in the loop below, so their lengths
        // must agree first.
        if (content.ElementConfigRepeatNo.size() != content.ElementConfigList.size()) {
            Fail(where, "ElementConfigRepeatNo",
                 "holds " + std::to_string(content.ElementConfigRepeatNo.size()) + " counts for " +
                     std::to_string(content.ElementConfigList.size()) + " element configs");
        }
        for (std::size_t j = 0; j < content.ElementConfigList.size(); ++j) {
            if (!m_elements.contains(content.ElementConfigList[j])) {
                Fail(where, "ElementConfigList",
                     "names no element config " + Quoted(content.ElementConfigList[j]));
            }
            // A count of 0 is allowed and adds no draw. Negative counts are stopped because they
            // could hide in the sum that CheckStage takes: 5 and -2 would pass for a turn of 3.
            if (content.ElementConfigRepeatNo[j] < 0) {
                Fail(where, "ElementConfigRepeatNo", "must not hold a negative count");
            }
        }
    }

    void CheckLayers() {
        // Each layer type must occur exactly once: a repeat fails when it is inserted, and a gap
        // is found by the loop over the enum below. That loop takes the values to run from 0 up to
        // LevelLayerTypeCount without holes.
        std::set<LevelLayerType> seen;
        for (const LevelLayerGlobalConfig& layer : m_config.LayerCfgsList) {
            const std::string where = "layer " + LayerName(layer.Type);
            if (!seen.insert(layer.Type).second) {
                Fail(where, "Type", "repeats a layer of LayerCfgsList");
            }
            CheckLayer(layer, where);
        }
        for (int type = 0; type < static_cast<int>(LevelLayerType::LevelLayerTypeCount); ++type) {
            if (!seen.contains(static_cast<LevelLayerType>(type))) {
                Fail("layer " + LayerName(static_cast<LevelLayerType>(type)), "LayerCfgsList", "is missing");
            }
        }
    }

    void CheckLayer(const LevelLayerGlobalConfig& layer, const std::string& where) {
        if (layer.ShowGroupsNum < 1) {
            Fail(where, "ShowGroupsNum", "must be at least 1");
        }
        // The step is also the divisor in GroupsOut, so a step of 0 must not get past this point.
        if (layer.GroupsDistanceVec.x <= 0.0f) {
            Fail(where, "GroupsDistanceVec", "must step towards +x");
        }
        // Just before the oldest group moves ahead, the newest one's far end is this far ahead.
        const float step = layer.GroupsDistanceVec.x;
        // With 4 groups, a step of 100 and a ShowNextOffset of 30 this is 3 * 100 - 30 + 50 = 320.
        // The newest centre lies three steps beyond the oldest, which is then 30 behind the
        // runner, and half a step more reaches the newest group's far end.
        const float lookAhead =
            static_cast<float>(layer.ShowGroupsNum - 1) * step - layer.ShowNextOffset + step / 2;
        if (lookAhead < LevelConfigCheck::ViewDistance) {
            Fail(where, "ShowGroupsNum",
                 "keeps groups built only " + std::to_string(static_cast<int>(lookAhead)) +
                     " m ahead; the camera sees " +
                     std::to_string(static_cast<int>(LevelConfigCheck::ViewDistance)) + " m");
        }
        if (layer.GlobalCfgElements.empty()) {
            Fail(where, "GlobalCfgElements", "is empty");
        }
        for (std::size_t k = 0; k < layer.GlobalCfgElements.size(); ++k) {
            CheckStage(layer, k, where + " stage " + std::to_string(k));
        }
        CheckLayerShape(layer, where);
    }

    void CheckStage(const LevelLayerGlobalConfig& layer, std::size_t k, const std::string& where) const {
        const LevelLayerGlobalConfigElement& stage = layer.GlobalCfgElements[k];
        // A positive EndNo on the last stage would let the layer run out of stages once its count
        // went past it, so 30 fails here while 0 and -1 pass.
        if (k + 1 == layer.GlobalCfgElements.size() && stage.EndNo > 0) {
            Fail(where, "EndNo", "must be 0 or below: the last stage never ends");
        }
        if (stage.OneTurnNo < 1 || stage.OneTurnNo > LevelConfigCheck::MaxTurnNo) {
            // The 20 in this message is typed out and not taken from MaxTurnNo, so the two have to
            // be changed together.
            Fail(where, "OneTurnNo",
                 "is " + std::to_string(stage.OneTurnNo) + "; a turn is 1 to 20 groups long");
        }
        const auto content = m_contents.find(stage.ElementGroupConfigKey);
        if (content == m_contents.end()) {
            Fail(where, "ElementGroupConfigKey",
                 "names no stage content " + Quoted(stage.ElementGroupConfigKey));
        }
        int sum = 0;
        for (const int repeat : content->second->ElementConfigRepeatNo) {
            sum += repeat;
        }
        // The repeat counts have to fill the turn exactly: counts of 3, 2 and 5 need a OneTurnNo
        // of 10. As a turn is at least 1 long, this also rules out a stage content without
        // entries.
        if (sum != stage.OneTurnNo) {
            Fail(where, "OneTurnNo",
                 "is " + std::to_string(stage.OneTurnNo) + " but stage content " + Quoted(content->first) +
                     " repeats " + std::to_string(sum) + " draws");
        }
    }

    // Every set the layer can place, in a stable order, the first one setting the shape.
    std::vector<const MixGroupsParameters*> PlaceableSets(const LevelLayerGlobalConfig& layer) const {
        std::vector<const MixGroupsParameters*> sets;
        const auto add = [&](std::string_view id) {
            const MixGroupsParameters* set = m_sets.at(id);
            // A set can be reached through several stages and choices but is listed once. The
            // linear search keeps the order of discovery, which an ordered set of pointers would
            // not.
            if (std::find(sets.begin(), sets.end(), set) == sets.end()) {
                sets.push_back(set);
            }
        };
        const auto addChoice = [&](std::string_view id) {
            for (const std::string& key : m_choices.at(id)->RamGroupKeyList) {
                add(key);
            }
        };
        // Neither repeat counts nor MinOrder are looked at, so a set that only a high theme rank
        // can draw is included too. The result covers the whole run and not one moment of it.
        for (const LevelLayerGlobalConfigElement& stage : layer.GlobalCfgElements) {
            for (const std::string& element : m_contents.at(stage.ElementGroupConfigKey)->ElementConfigList) {
                for (const std::string& choice : m_elements.at(element)->MixGroupsRadomGroupList) {
                    addChoice(choice);
                }
            }
        }
        // This layer also places sets by role, outside its stages. Without adding them here, their
        // shape and their share of the pools would go unchecked.
        if (layer.Type == LevelLayerType::MixObstacle) {
            add(FallbackGroupSet);
            for (const std::string_view id : FixedChoiceSets) {
                addChoice(id);
            }
        }
        return sets;
    }

    void CheckLayerShape(const LevelLayerGlobalConfig& layer, const std::string& where) {
        const std::vector<const MixGroupsParameters*> sets = PlaceableSets(layer);
        // Kept for CheckPoolSizes, which needs the same sets again once all layers have passed.
        m_placeable.emplace_back(&layer, sets);
        // There is a first set: the layer has a stage, the stage content has at least one element
        // config, and element configs and choice sets without entries were rejected earlier.
        const MixGroupsParameters& first = *sets.front();
        for (const MixGroupsParameters* set : sets) {
            const std::string setWhere = where + " group set " + Quoted(set->Id);
            // The sizes are compared first because the loop below uses one index for both sets'
            // lists.
            if (set->GroupsList.size() != first.GroupsList.size()) {
                Fail(setWhere, "GroupsList",
                     "holds " + std::to_string(set->GroupsList.size()) + " lists but group set " +
                         Quoted(first.Id) + " of the same layer holds " +
                         std::to_string(first.GroupsList.size()));
            }
            for (std::size_t i = 0; i < set->GroupsList.size(); ++i) {
                const ObjectType type = set->GroupsList[i].ObjectType;
                if (type != first.GroupsList[i].ObjectType) {
                    Fail(setWhere + " list " + std::to_string(i), "ObjectType",
                         "is " + TypeName(type) + " but list " + std::to_string(i) + " of group set " +
                             Quoted(first.Id) + " is " + TypeName(first.GroupsList[i].ObjectType));
                }
                if (IsGroundOrWater(layer.Type) && type != ObjectType::Landforms) {
                    Fail(setWhere + " list " + std::to_string(i), "ObjectType",
                         "is " + TypeName(type) + "; the ground and water layers hold Landforms lists");
                }
            }
            if (layer.Type == LevelLayerType::MixObstacle) {
                // The size test has to come first: std::equal gets only the start of the second
                // range and would read past the end of a shorter list.
                const bool mixShape = set->GroupsList.size() == MixShape.size() &&
                                      std::equal(MixShape.begin(), MixShape.end(), set->GroupsList.begin(),
                                                 [](ObjectType type, const GroupList& list) {
                                                     return list.ObjectType == type;
                                                 });
                if (!mixShape) {
                    Fail(setWhere, "GroupsList", "must be the three lists [Obstacle, Decorate, Item]");
                }
            }
        }
    }

    // What one layer may show of a pool: the most one placement of any of its sets holds,
    // and how far ahead of its group's centre a copy may stand (mirroring included).
    struct LayerShare {
        int Most = 0;
        // Starts below any offset so that the first one is taken even if it is negative. Starting
        // from 0, a copy at -20 would be counted as standing at the group's centre.
        float FarthestAhead = -std::numeric_limits<float>::infinity();
    };

    // The most copies of each pool that one placement of the set can show, and where.
    static void CountSet(const MixGroupsParameters& set, std::map<std::string, LayerShare>& shares) {
        // Entries add up within an arrangement. Of a list's arrangements only one is placed, so
        // the highest count is taken, and since all lists of a set are placed together, those
        // maxima are added. If one list offers 3 or 5 copies of a pool and another list 2, the set
        // can show 5 + 2 = 7.
        std::map<std::string, int> most;
        for (const GroupList& list : set.GroupsList) {
            std::map<std::string, int> listMost;
            for (const GroupParameters& p : list.Groups) {
                std::map<std::string, int> counts;
                for (std::size_t i = 0; i < p.ContainObjects.size(); ++i) {
                    const float x =
                        i < p.ContainObjectPositions.size() ? p.ContainObjectPositions[i].x : 0.0f;
                    // A set that may be mirrored along x can put the copy on either side, so an
                    // offset of -12 counts as 12 ahead; without mirroring it stays 12 behind the
                    // centre.
                    const float ahead = set.FlipState.x > 0.0f ? std::abs(x) : x;
                    // A drawn name may come out the same for every entry: count it for each pool.
                    const std::span<const std::string_view> drawn = DrawnPools(p, p.ContainObjects[i]);
                    const auto count = [&](const std::string& pool) {
                        ++counts[pool];
                        LayerShare& share = shares[pool];
                        share.FarthestAhead = std::max(share.FarthestAhead, ahead);
                    };
                    // Three "tree" entries thus count 3 in each of the four tree pools, because
                    // all three may draw the same number.
                    for (const std::string_view pool : drawn) {
                        count(TypeName(p.ObjectsType) + "/" + std::string(pool));
                    }
                    if (drawn.empty()) {
                        count(TypeName(p.ObjectsType) + "/" + p.ContainObjects[i]);
                    }
                }
                for (const auto& [pool, n] : counts) {
                    listMost[pool] = std::max(listMost[pool], n);
                }
            }
            for (const auto& [pool, n] : listMost) {
                most[pool] += n;
            }
        }
        for (const auto& [pool, n] : most) {
            // The caller passes the same shares for all sets of a layer. A group shows one of them
            // at a time, so the highest count is kept and not the sum.
            shares[pool].Most = std::max(shares[pool].Most, n);
        }
    }

    // How far behind the runner a copy of the pool may still be out: none for copies their
    // group sends back, else the distance at which the copy's kind returns itself.
    float StaysBehind(const PrefabPoolParameter& pool) const {
        // Such copies leave together with their group, and GroupsOut reads the 0 as that case.
        if (!pool.SelfDestory) {
            return 0.0f;
        }
        // The distance depends on the tag in the prefab, so the prefab has to be loaded here.
        // CheckPoolSizes remembers the result and asks once per pool.
        const PrefabTemplate prefab = PrefabTemplate::Load(pool.ContainPrefab);
        const std::string tag = prefab.Tree->value("Tag", std::string());
        const std::optional<float> distance = SelfReturnDistance(tag);
        if (!distance) {
            FailPool(pool, "SelfDestory",
                     "is set, but copies tagged " + Quoted(tag) +
                         " never return themselves: the copies that " + std::string(m_file) +
                         " places would never come back");
        }
        return *distance;
    }

    // Groups of the layer whose copies of a pool may be out at once. A group holds its
    // copies from its placement, ShowGroupsNum steps ahead of the move point, until it moves
    // on, ShowNextOffset behind the runner; a copy that returns itself stays until it is
    // `behind` behind the runner, however far ahead of its group's centre it stood.
    static int GroupsOut(const LevelLayerGlobalConfig& layer, float farthestAhead, float behind) {
        const float step = layer.GroupsDistanceVec.x;
        const float held = static_cast<float>(layer.ShowGroupsNum) * step;
        // With 3 groups, a step of 50, a ShowNextOffset of 25, a copy 20 ahead of its centre and a
        // return distance of 100, this is 150 - 25 + 20 + 100 = 245, or 4.9 steps, so copies of 5
        // groups may be out. When the group returns its copies, it is 150, or 3 groups.
        const float out = behind > 0.0f ? held - layer.ShowNextOffset + farthestAhead + behind : held;
        // The small subtraction keeps a rounding error from adding a group: a quotient of 3.00001
        // still gives 3. The lower bound matters when copies stand far behind their centre, since
        // the groups being held count in any case.
        return std::max(layer.ShowGroupsNum, static_cast<int>(std::ceil(out / step - 1e-4f)));
    }

    void CheckPoolSizes() const {
        std::map<std::string, const PrefabPoolParameter*> pools;
        for (const PrefabPoolParameter& pool : m_pools->AllPrefabPoolParameters) {
            // The key has the same form as the one CountSet builds. The type is part of it because
            // pools of two types may share an id.
            pools.emplace(TypeName(pool.BelongType) + "/" + pool.Id, &pool);
        }
        std::map<std::string, float> behind;
        std::map<std::string, int> shown;
        for (const auto& [layer, sets] : m_placeable) {
            // Starts empty for each layer: within a layer the sets are alternatives and the
            // highest count is taken, while the layers exist side by side and are added up in
            // shown.
            std::map<std::string, LayerShare> shares;
            for (const MixGroupsParameters* set : sets) {
                CountSet(*set, shares);
            }
            for (const auto& [key, share] : shares) {
                const auto pool = pools.find(key);
                // CheckPoolName has already rejected names without a pool, so this test only
                // guards the use of the iterator below.
                if (pool == pools.end()) {
                    continue;
                }
                if (!behind.contains(key)) {
                    behind[key] = StaysBehind(*pool->second);
                }
                // A layer whose sets show at most 4 copies, with 5 groups out, adds 20. If a
                // second layer adds 6, the pool must hold at least 26.
                shown[key] += share.Most * GroupsOut(*layer, share.FarthestAhead, behind[key]);
            }
        }
        for (const auto& [key, count] : shown) {
            const PrefabPoolParameter& pool = *pools.at(key);
            if (pool.ContainNumber < count) {
                FailPool(pool, "ContainNumber",
                         "is " + std::to_string(pool.ContainNumber) + " but the layers of " +
                             std::string(m_file) + " may show " + std::to_string(count) + " copies at once");
            }
        }
    }

    const LevelConfig& m_config;
    std::string_view m_file;
    const PoolConfig* m_pools;
    std::map<std::string_view, const MixGroupsParameters*> m_sets;
    std::map<std::string_view, const MixGroupsRadomGroup*> m_choices;
    std::map<std::string_view, const LevelLayerElementConfig*> m_elements;
    std::map<std::string_view, const LevelLayerElementGroupConfig*> m_contents;
    // One entry per layer, added by CheckLayerShape; the pointers lead into m_config.
    std::vector<std::pair<const LevelLayerGlobalConfig*, std::vector<const MixGroupsParameters*>>>
        m_placeable;
};

} // namespace

void LevelConfigCheck::Check(const LevelConfig& config, std::string_view file, const PoolConfig* pools) {
    // The Checker is a temporary that lives until Run returns, so what it borrows from the
    // arguments stays valid throughout.
    Checker(config, file, pools).Run();
}

void LevelConfigCheck::CheckCharacterUnits(int from, int end, std::string_view file) {
    // Equal numbers are accepted: 3 and 3 pass, as do 2 and 5, while 0 and 5 or 6 and 5 fail.
    // Since from is at least 1, an accepted end is too.
    if (from < 1 || from > end) {
        throw engine::ContentError(std::string(file) + ": field 'CharacterFromInUnitLevelNum' is " +
                                   std::to_string(from) + "; the save groups need 1 <= it <= " +
                                   "CharacterEndInUnitLevelNum (" + std::to_string(end) + ")");
    }
}
