/*
 * Picks the group sets of one layer in stages: ids of choice sets fill a cache, a shuffled index
 * array orders them, and a group set is drawn from the choice set at the current position. Init
 * resets the counters and makes the first pick; UpdateToNextLayerElement makes the later ones. A
 * running count of groups decides when the stage changes and, on the mix-obstacle layer, when a
 * save or easter-egg group replaces the regular choice. A choice set or group set that cannot be
 * found gives way to group set "0", and a missing "0" throws.
 */
#include "course/level/LevelLayerState.h"

#include "course/level/LevelConfigLookup.h"
#include "course/level/LevelProgress.h"
#include "data/DataBalance.h"
#include "engine/platform/Log.h"
#include "engine/time/Random.h"
#include "frame/config/GameGlobalConfig.h"
#include "run/state/RunStateManager.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

// The group set every layer falls back to, and the choice sets of fixed roles on the
// mix-obstacle layer.
constexpr std::string_view FallbackMixGroupsId = "0";
constexpr std::string_view UnfindedCharacterGroupId = "1000";
constexpr std::string_view SaveGroupRank1Id = "2000";
constexpr std::string_view SaveGroupRank2Id = "3000";
constexpr std::string_view SaveGroupRank3Id = "4000";
constexpr std::string_view EasterEggGroupId = "20000";

int Draw(int minInclusive, int maxExclusive) {
    return engine::Random::Get().Range(minInclusive, maxExclusive);
}

} // namespace

// Init already draws random numbers and reads the player's progress here. Config and the lookup
// are held by reference, so both must outlive this object.
LevelLayerState::LevelLayerState(const LevelLayerGlobalConfig& config, const LevelConfigLookup& lookup)
    : Config(config), m_lookup(lookup) {
    Init();
}

void LevelLayerState::Init() {
    m_curNormalMixGroupOrder = 0;
    m_curGlobalConfigElementOrder = 0;
    // Needs the stage index at 0, and must run before RadomGroupAt below, which reads the turn
    // length, cache and order set here.
    InitElementConfigCache();
    m_nextSaveGroupStartShowOrder = 0;
    m_curInGlobalConfigElementOrder = 0;
    if (LevelProgress::HasFinishTutorial()) {
        DrawSaveGroupOffset();
    } else {
        // During the tutorial the schedule is fixed: the first save group is due at count 6, then
        // at 8, 10 and so on, as UpdateSaveGroupParamater changes the offset to 2.
        m_nextSaveGroupShowRandomOrder = 6;
    }
    CurMixGroupParameters = DrawMixGroups(RadomGroupAt(0));
    // The upper bound is exclusive, so the number lies between 10 and 19.
    m_showEasterEggNo = Draw(10, 20);
}

void LevelLayerState::InitElementConfigCache() {
    const int rank = LevelProgress::CurThemeRank();
    m_curElementGroupConfig = nullptr;
    m_curElementGroupConfigLength = 1;
    int filled = 0;
    if (m_curGlobalConfigElementOrder < static_cast<int>(Config.GlobalCfgElements.size())) {
        const LevelLayerGlobalConfigElement& stage =
            Config.GlobalCfgElements[static_cast<std::size_t>(m_curGlobalConfigElementOrder)];
        // RadomGroupAt takes a remainder by this length and uses it as an index, so it must stay
        // between 1 and CacheSize.
        m_curElementGroupConfigLength = std::clamp(stage.OneTurnNo, 1, CacheSize);
        m_curElementGroupConfig = m_lookup.FindLevelLayerElementGroupConfig(stage.ElementGroupConfigKey);
        if (m_curElementGroupConfig == nullptr) {
            engine::Log::Error("level layer stage names no element group \"" + stage.ElementGroupConfigKey +
                               "\"");
        }
    }
    if (m_curElementGroupConfig != nullptr) {
        const LevelLayerElementGroupConfig& content = *m_curElementGroupConfig;
        for (std::size_t j = 0; j < content.ElementConfigList.size(); ++j) {
            const LevelLayerElementConfig* element =
                m_lookup.FindLevelLayerElementConfig(content.ElementConfigList[j]);
            if (element == nullptr || element->MixGroupsRadomGroupList.empty()) {
                engine::Log::Error("level element \"" + content.ElementConfigList[j] +
                                   "\" has no choice sets");
                continue;
            }
            // Repeats of 2 and 1 fill slots 0 and 1 from the first element and slot 2 from the
            // second, each slot with its own draw. An element without a repeat number gets no
            // slot.
            const int repeat =
                j < content.ElementConfigRepeatNo.size() ? content.ElementConfigRepeatNo[j] : 0;
            for (int k = 0; k < repeat && filled < CacheSize; ++k) {
                m_mixGroupsRadomGroupIdCache[static_cast<std::size_t>(filled++)] =
                    DrawRadomGroupId(*element, rank);
            }
        }
    }
    // Clears ids left from the previous stage, which may have filled more slots.
    for (int i = filled; i < CacheSize; ++i) {
        m_mixGroupsRadomGroupIdCache[static_cast<std::size_t>(i)].clear();
    }
    ShuffleOrderRandomCache(m_curElementGroupConfigLength);
}

// Counts the sets open at this rank, draws a number below that count and walks to that set. The
// caller has checked that the list is not empty, which the draw over all ids relies on.
const std::string& LevelLayerState::DrawRadomGroupId(const LevelLayerElementConfig& element, int rank) {
    const std::vector<std::string>& ids = element.MixGroupsRadomGroupList;
    const auto allowed = [this, rank](const std::string& id) {
        const MixGroupsRadomGroup* group = m_lookup.FindMixGroupsRadomGroup(id);
        return group != nullptr && group->MinOrder <= rank;
    };
    const int count = static_cast<int>(std::count_if(ids.begin(), ids.end(), allowed));
    if (count == 0) {
        engine::Log::Warning("level element \"" + element.Id + "\" has no choice set open at rank " +
                             std::to_string(rank) + "; drawing from all of them");
        return ids[static_cast<std::size_t>(Draw(0, static_cast<int>(ids.size())))];
    }
    int pick = Draw(0, count);
    for (const std::string& id : ids) {
        // pick drops only on allowed ids: with entries 0, 2 and 3 open and pick at 1, entry 2 is
        // returned.
        if (allowed(id) && pick-- == 0) {
            return id;
        }
    }
    return ids.front();
}

// A Fisher-Yates shuffle of the first max entries; the rest keep their own index. With max at 4,
// entries 3, 2 and 1 are swapped in turn with an entry at or below them.
void LevelLayerState::ShuffleOrderRandomCache(int max) {
    for (int k = 0; k < CacheSize; ++k) {
        m_orderRandomCache[static_cast<std::size_t>(k)] = k;
    }
    for (int i = std::min(max, CacheSize) - 1; i >= 1; --i) {
        const int j = Draw(0, i + 1);
        std::swap(m_orderRandomCache[static_cast<std::size_t>(i)],
                  m_orderRandomCache[static_cast<std::size_t>(j)]);
    }
}

// The position grows through the whole stage and wraps over the turn: with a length of 3, position
// 4 reads order entry 1. The same shuffled order repeats until the next stage.
const MixGroupsRadomGroup* LevelLayerState::RadomGroupAt(int position) {
    const int slot = m_orderRandomCache[static_cast<std::size_t>(position % m_curElementGroupConfigLength)];
    const std::string& id = m_mixGroupsRadomGroupIdCache[static_cast<std::size_t>(slot)];
    const MixGroupsRadomGroup* group = m_lookup.FindMixGroupsRadomGroup(id);
    if (group == nullptr) {
        engine::Log::Error("level layer turn names no choice set \"" + id + "\"");
    }
    return group;
}

const MixGroupsRadomGroup* LevelLayerState::ChooseNextRadomGroup() {
    ++m_curNormalMixGroupOrder;
    const int stages = static_cast<int>(Config.GlobalCfgElements.size());
    const bool hasNext = m_curGlobalConfigElementOrder + 1 < stages;
    const int endNo =
        hasNext ? Config.GlobalCfgElements[static_cast<std::size_t>(m_curGlobalConfigElementOrder)].EndNo : 0;
    // With EndNo at 10, count 10 still belongs to this stage and 11 opens the next. An EndNo of 0
    // keeps the stage for good, as does being the last one.
    if (endNo > 0 && endNo < m_curNormalMixGroupOrder) {
        ++m_curGlobalConfigElementOrder;
        InitElementConfigCache();
        m_curInGlobalConfigElementOrder = 0;
    } else {
        ++m_curInGlobalConfigElementOrder;
    }
    return RadomGroupAt(m_curInGlobalConfigElementOrder);
}

// Throwing here keeps CurMixGroupParameters from being null, which LevelLayerManager relies on
// when it dereferences it.
MixGroupsParameters* LevelLayerState::FallbackMixGroups() {
    if (MixGroupsParameters* fallback = m_lookup.FindMixGroups(FallbackMixGroupsId)) {
        return fallback;
    }
    throw std::runtime_error("the level configuration has no group set \"0\"");
}

MixGroupsParameters* LevelLayerState::DrawMixGroups(const MixGroupsRadomGroup* radomGroup) {
    if (radomGroup == nullptr || radomGroup->RamGroupKeyList.empty()) {
        return FallbackMixGroups();
    }
    const std::vector<std::string>& keys = radomGroup->RamGroupKeyList;
    const int b = Draw(0, static_cast<int>(keys.size()));
    const std::string& key = keys[static_cast<std::size_t>(b)];
    if (MixGroupsParameters* found = m_lookup.FindMixGroups(key)) {
        return found;
    }
    engine::Log::Error("choice set \"" + radomGroup->Id + "\" drew entry " + std::to_string(b));
    engine::Log::Error("choice set \"" + radomGroup->Id + "\" has " + std::to_string(keys.size()) +
                       " entries");
    engine::Log::Error("no group set \"" + key + "\"; placing group set \"0\"");
    return FallbackMixGroups();
}

void LevelLayerState::UpdateToNextLayerElement() {
    if (IsMixObstacle()) {
        UpdateMixObstacleElement();
    } else {
        CurMixGroupParameters = DrawMixGroups(ChooseNextRadomGroup());
    }
}

void LevelLayerState::UpdateMixObstacleElement() {
    RunStateManager& run = RunStateManager::Current();
    // Returns before the count moves, so the stages, the save schedule and the easter egg wait
    // while this level type lasts.
    if (run.Level->CurLevelType() == RunLevelStateType::SaveCharacter) {
        CurMixGroupParameters = FallbackMixGroups();
        return;
    }
    // Needed even when its result is replaced below, because it advances the count that both tests
    // use.
    const MixGroupsRadomGroup* chosen = ChooseNextRadomGroup();
    const int n = m_curNormalMixGroupOrder;
    const bool finished = LevelProgress::HasFinishTutorial();
    if (n == m_showEasterEggNo && finished) {
        // The save test matches one exact count, so a save group hidden by the easter egg must
        // still move the schedule on; otherwise the count would pass it and no later save group
        // would come.
        if (n == NextSaveGroupOrder()) {
            UpdateSaveGroupParamater();
        }
        chosen = FixedRadomGroup(EasterEggGroupId);
    } else if (n == NextSaveGroupOrder()) {
        UpdateSaveGroupParamater();
        if (run.Game->State == RunGameStateType::Play && chosen != nullptr) {
            // The rank of the regular choice selects the save group; a rank outside 0 to 3 keeps
            // the regular choice.
            switch (chosen->Rank) {
            case 0:
            case 1:
                chosen = FixedRadomGroup(SaveGroupRank1Id);
                break;
            case 2:
                chosen = FixedRadomGroup(SaveGroupRank2Id);
                break;
            case 3:
                chosen = FixedRadomGroup(SaveGroupRank3Id);
                break;
            default:
                break;
            }
        }
        const RunCharacterState& characters = *run.Character;
        // r runs from 0 to 8, so a rate of 0.5 passes for 0 to 4, five draws in nine.
        const int r = Draw(0, 9);
        const bool canShowUnfinded = characters.CanShowCharacter() && characters.CanShowUnfindedCharacter();
        if (canShowUnfinded &&
            DataBalance::Instance()->CharacterShowUnfindedMaxRate() > static_cast<float>(r) / 10.0f) {
            chosen = FixedRadomGroup(UnfindedCharacterGroupId);
        }
        // Before the tutorial ends the rate does not matter: this group replaces the save group
        // whenever the characters allow it.
        if (!finished && canShowUnfinded) {
            chosen = FixedRadomGroup(UnfindedCharacterGroupId);
        }
    }
    CurMixGroupParameters = DrawMixGroups(chosen);
}

const MixGroupsRadomGroup* LevelLayerState::FixedRadomGroup(std::string_view id) {
    const MixGroupsRadomGroup* group = m_lookup.FindMixGroupsRadomGroup(id);
    if (group == nullptr) {
        engine::Log::Error("the level configuration has no choice set \"" + std::string(id) + "\"");
    }
    return group;
}

// After the tutorial the start moves by the end number and a new offset is drawn. With a range of
// 3 to 5, save groups fall due at 3 to 5, then 8 to 10, then 13 to 15.
void LevelLayerState::UpdateSaveGroupParamater() {
    if (LevelProgress::HasFinishTutorial()) {
        m_nextSaveGroupStartShowOrder +=
            GameGlobalConfig::Instance()->GlobalCharacterConfig.CharacterEndInUnitLevelNum;
        DrawSaveGroupOffset();
    } else {
        m_nextSaveGroupStartShowOrder += m_nextSaveGroupShowRandomOrder;
        m_nextSaveGroupShowRandomOrder = 2;
    }
}

void LevelLayerState::DrawSaveGroupOffset() {
    const CharacterConfig& characters = GameGlobalConfig::Instance()->GlobalCharacterConfig;
    m_nextSaveGroupShowRandomOrder =
        Draw(characters.CharacterFromInUnitLevelNum, characters.CharacterEndInUnitLevelNum + 1);
}
