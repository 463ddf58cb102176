/*
 * Keeps one ThemeElementData per island in an array indexed by theme number and answers questions
 * about an island by forwarding to its element, which does the price and store calculations.
 * Lookups by theme pass through one range-checked getter, while searches by rank or list position
 * walk the array. Unlocking and levelling change the element in memory first and then save it.
 */
#include "data/ThemeData.h"

#include "data/DataBalance.h"
#include "engine/platform/Log.h"
#include "frame/Util.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

// This is a real island, so callers of the two searches cannot tell a failed search from a match
// on it.
constexpr ThemeType NoSuchIsland = ThemeType::ThemeBeach;

} // namespace

ThemeData::ThemeData(const DataConfigAsset* config) : Data(config) {
    m_themeConfig.Load(config->Reader());
    // Load has thrown unless the rows cover each island once, so every slot is filled here
    // whatever the row order, and the other methods can dereference the pointers without null
    // checks.
    for (const ThemeDataConfigElement& row : m_themeConfig.ConfigElementList) {
        m_themeDataArray[static_cast<std::size_t>(row.Type)] = std::make_unique<ThemeElementData>(row);
    }
}

ThemeElementData& ThemeData::GetThemeElementData(int type) {
    // The const overload holds the lookup and its range check; casting const away is valid because
    // the elements are created non-const.
    return const_cast<ThemeElementData&>(std::as_const(*this).GetThemeElementData(type));
}

ThemeElementData& ThemeData::GetThemeElementData(ThemeType type) {
    return GetThemeElementData(static_cast<int>(type));
}

const ThemeElementData& ThemeData::GetThemeElementData(int type) const {
    if (type < 0 || static_cast<std::size_t>(type) >= IslandCount) {
        throw std::out_of_range("island type " + std::to_string(type) + " has no record");
    }
    return *m_themeDataArray[static_cast<std::size_t>(type)];
}

const ThemeElementData& ThemeData::GetThemeElementData(ThemeType type) const {
    return GetThemeElementData(static_cast<int>(type));
}

int ThemeData::GetCurLevel(ThemeType type) const {
    return GetThemeElementData(type).Level;
}

int ThemeData::GetMaxLevel(ThemeType /*type*/) const {
    return ThemeElementData::MaxLevel;
}

bool ThemeData::MaxLevel(ThemeType type) const {
    return GetThemeElementData(type).Level > 2;
}

bool ThemeData::CheckUnlockCondition(ThemeType type, bool condition) const {
    // The inequality selects the question: at level 2, true != false answers true to "unlocked",
    // and false != false answers false to "not unlocked".
    return condition != (GetThemeElementData(type).Level <= 0);
}

bool ThemeData::CheckNextRankUnlock(ThemeType type) const {
    // An island of rank 3 asks about rank 2. The clamp makes rank 0 ask about its own rank, since
    // -1 would end in the fallback island.
    const int rank = std::max(GetThemeElementData(type).Rank - 1, 0);
    return GetThemeElementData(GetRankTheme(rank)).Level > 0;
}

ThemeType ThemeData::GetRankTheme(int rank) const {
    for (const auto& island : m_themeDataArray) {
        if (island->Rank == rank) {
            return island->Type;
        }
    }
    return NoSuchIsland;
}

ThemeType ThemeData::GetOrderTheme(int order) const {
    for (const auto& island : m_themeDataArray) {
        if (island->UIOrder == order) {
            return island->Type;
        }
    }
    return NoSuchIsland;
}

int ThemeData::UnlockNeedPopularityLevel(ThemeType type) const {
    return GetThemeElementData(type).UnlockNeedPopularityLevel();
}

int ThemeData::GetUnlockPrice(ThemeType type) const {
    return GetThemeElementData(type).GetUnlockPrice();
}

int ThemeData::GetLevelUpPrice(ThemeType type) const {
    return GetThemeElementData(type).GetLevelUpPrice();
}

int ThemeData::GetCurGainSpeed(ThemeType type) const {
    return GetThemeElementData(type).GetCurGainSpeed();
}

int ThemeData::GetCurMaxStore(ThemeType type) const {
    return GetThemeElementData(type).GetCurMaxStore();
}

int ThemeData::GetCurStore(ThemeType type) const {
    return GetThemeElementData(type).GetCurStore();
}

bool ThemeData::MaxStore(ThemeType type) const {
    return GetThemeElementData(type).MaxStore();
}

void ThemeData::UnlockTheme(ThemeType type) {
    ThemeElementData& island = GetThemeElementData(type);
    // Has no effect on a hidden or already unlocked island, though the save and the rank check
    // below still run.
    island.UnlockTheme();
    island.Save();
    // Islands of other ranks pass outright, so one island of the same rank at level 0 or below is
    // enough to stop the reveal. The check must follow the unlock, or the island itself would
    // still count as locked.
    const bool rankUnlocked =
        std::all_of(m_themeDataArray.begin(), m_themeDataArray.end(),
                    [&](const auto& other) { return other->Rank != island.Rank || other->Level > 0; });
    if (!rankUnlocked) {
        return;
    }
    // Show changes only hidden islands, so one of the next rank that is already locked or unlocked
    // keeps its level. After the last rank nothing matches and the loop does nothing.
    for (const auto& next : m_themeDataArray) {
        if (next->Rank == island.Rank + 1) {
            next->Show();
            next->Save();
        }
    }
}

void ThemeData::LevelUpTheme(ThemeType type) {
    ThemeElementData& island = GetThemeElementData(type);
    // Call this for an unlocked island: a locked one would go from 0 to 1 without the new collect
    // time that UnlockTheme sets.
    island.LevelUp();
    island.Save();
}

void ThemeData::CollectThemeIcon(ThemeType type) {
    // The element saves itself, so no Save follows here.
    GetThemeElementData(type).CollectThemeIcon();
}

std::vector<ThemeType> ThemeData::GetAllUnLockTheme() const {
    std::vector<ThemeType> unlocked;
    for (const auto& island : m_themeDataArray) {
        if (island->Level > 0) {
            unlocked.push_back(island->Type);
        }
    }
    return unlocked;
}

ThemeType ThemeData::GetUnLockThemeRandom() const {
    const std::vector<ThemeType> unlocked = GetAllUnLockTheme();
    // There is nothing to draw from in an empty list, so the configured first island stands in,
    // whatever its level.
    if (unlocked.empty()) {
        engine::Log::Warning("no island is unlocked; the run takes the first island");
        return DataBalance::Instance()->Config.FirstStartThemeType;
    }
    return Util::SelectRandomElementToNewList(unlocked);
}

int ThemeData::GetUnlockThemeCount() const {
    return static_cast<int>(std::count_if(m_themeDataArray.begin(), m_themeDataArray.end(),
                                          [](const auto& island) { return island->Level > 0; }));
}

int ThemeData::GetUnlockThemeNumber() const {
    return GetUnlockThemeCount();
}

bool ThemeData::IsAllThemeUnlocked() const {
    // Levels 1, 3 and -1 give true; a single 0 gives false.
    return std::none_of(m_themeDataArray.begin(), m_themeDataArray.end(),
                        [](const auto& island) { return island->Level == ThemeElementData::LockedLevel; });
}

void ThemeData::Save() {
    for (const auto& island : m_themeDataArray) {
        island->Save();
    }
}

void ThemeData::Reset() {
    for (const auto& island : m_themeDataArray) {
        // Each element writes its own reset state, so no Save is needed afterwards.
        island->Reset();
    }
}
