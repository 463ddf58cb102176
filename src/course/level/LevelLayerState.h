// The chooser of one level layer: walks the layer's stages, fills a turn of choice sets for
// each stage, shuffles it, and names the group set the layer places next. On the
// mix-obstacle layer it also brings in the save groups and the easter-egg group. Its
// LevelLayerManager asks it after every placed group.
#pragma once

#include "course/level/LevelConfig.h"

#include <array>
#include <string>
#include <string_view>

class LevelConfigLookup;

class LevelLayerState {
public:
    static constexpr int CacheSize = 20;

    LevelLayerState(const LevelLayerGlobalConfig& config, const LevelConfigLookup& lookup);

    // A fresh run: stage 0, a new save schedule and easter-egg number, the first group set.
    void Init();
    void Reset() { Init(); }
    // Counts the group just placed and names the next one.
    void UpdateToNextLayerElement();
    // Fills the turn of choice sets for the current stage and shuffles its order.
    void InitElementConfigCache();
    void UpdateSaveGroupParamater();
    void ShuffleOrderRandomCache(int max);

    const LevelLayerGlobalConfig& Config;
    // Never null once constructed.
    MixGroupsParameters* CurMixGroupParameters = nullptr;

    int CurNormalMixGroupOrder() const { return m_curNormalMixGroupOrder; }
    int CurGlobalConfigElementOrder() const { return m_curGlobalConfigElementOrder; }
    int CurElementGroupConfigLength() const { return m_curElementGroupConfigLength; }
    // The normal count at which the next save group is due.
    int NextSaveGroupOrder() const { return m_nextSaveGroupStartShowOrder + m_nextSaveGroupShowRandomOrder; }
    int ShowEasterEggNo() const { return m_showEasterEggNo; }
    const std::array<std::string, CacheSize>& RadomGroupIdCache() const {
        return m_mixGroupsRadomGroupIdCache;
    }
    const std::array<int, CacheSize>& OrderRandomCache() const { return m_orderRandomCache; }

private:
    bool IsMixObstacle() const { return Config.Type == LevelLayerType::MixObstacle; }
    // The common step: counts the group, moves to the next stage when this one has ended,
    // and returns the choice set at the new position (null when the id names none).
    const MixGroupsRadomGroup* ChooseNextRadomGroup();
    const MixGroupsRadomGroup* RadomGroupAt(int position);
    // A uniform draw among the element's choice sets allowed at `rank`; all of them when none is.
    const std::string& DrawRadomGroupId(const LevelLayerElementConfig& element, int rank);
    // The group set drawn from the choice set; "0" when it has no entries or names no set.
    MixGroupsParameters* DrawMixGroups(const MixGroupsRadomGroup* radomGroup);
    MixGroupsParameters* FallbackMixGroups();
    // A choice set of a fixed role; null, with a log line, when the configuration lacks it.
    const MixGroupsRadomGroup* FixedRadomGroup(std::string_view id);
    void UpdateMixObstacleElement();
    void DrawSaveGroupOffset();

    const LevelConfigLookup& m_lookup;
    int m_curGlobalConfigElementOrder = 0;
    const LevelLayerElementGroupConfig* m_curElementGroupConfig = nullptr;
    int m_curElementGroupConfigLength = 1;
    std::array<std::string, CacheSize> m_mixGroupsRadomGroupIdCache;
    std::array<int, CacheSize> m_orderRandomCache{};
    int m_curInGlobalConfigElementOrder = 0;
    int m_curNormalMixGroupOrder = 0;
    int m_nextSaveGroupStartShowOrder = 0;
    int m_nextSaveGroupShowRandomOrder = 0;
    int m_showEasterEggNo = 0;
};
