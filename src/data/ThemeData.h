// The island record (record slot 1): one ThemeElementData per island, indexed by theme.
// It answers the prices, production and store of each island's vending machine, unlocks
// and levels islands up, and reveals the next rank when a whole rank is unlocked. The hub,
// its screens and the run's theme draw call it through the data manager.
#pragma once

#include "data/Data.h"
#include "data/ThemeDataConfig.h"
#include "data/ThemeElementData.h"
#include "frame/types/ThemeType.h"

#include <array>
#include <memory>
#include <vector>

class ThemeData final : public Data {
public:
    static constexpr std::size_t IslandCount = static_cast<std::size_t>(ThemeType::ThemeCount);

    // Reads the island configuration and loads every island from the store.
    explicit ThemeData(const DataConfigAsset* config);

    // The island of a theme 0 to 7; another value throws std::out_of_range.
    ThemeElementData& GetThemeElementData(int type);
    ThemeElementData& GetThemeElementData(ThemeType type);
    const ThemeElementData& GetThemeElementData(int type) const;
    const ThemeElementData& GetThemeElementData(ThemeType type) const;

    int GetCurLevel(ThemeType type) const;
    int GetMaxLevel(ThemeType type) const;
    bool MaxLevel(ThemeType type) const;
    // With true: whether the island is unlocked; with false: whether it is not.
    bool CheckUnlockCondition(ThemeType type, bool condition) const;
    // Whether the first island of the rank below this island's (rank 0 for rank 0) is unlocked.
    bool CheckNextRankUnlock(ThemeType type) const;
    // The first island (in theme order) of a rank or at a list position; the beach when none.
    ThemeType GetRankTheme(int rank) const;
    ThemeType GetOrderTheme(int order) const;

    int UnlockNeedPopularityLevel(ThemeType type) const;
    int GetUnlockPrice(ThemeType type) const;
    int GetLevelUpPrice(ThemeType type) const;
    int GetCurGainSpeed(ThemeType type) const;
    int GetCurMaxStore(ThemeType type) const;
    int GetCurStore(ThemeType type) const;
    bool MaxStore(ThemeType type) const;

    // Unlocks a locked island and saves it; when that completes its rank, every hidden
    // island of the next rank becomes locked and each island of that rank is saved. The
    // caller has checked the popularity level and paid.
    void UnlockTheme(ThemeType type);
    void LevelUpTheme(ThemeType type);
    void CollectThemeIcon(ThemeType type);

    // The unlocked islands in theme order, and one of them drawn at random (the first
    // island, with a log line, when none is unlocked).
    std::vector<ThemeType> GetAllUnLockTheme() const;
    ThemeType GetUnLockThemeRandom() const;
    int GetUnlockThemeCount() const;
    int GetUnlockThemeNumber() const;
    // False while some island is visible but locked; hidden islands do not count.
    bool IsAllThemeUnlocked() const;

    void Save() override;
    void Reset() override;

private:
    ThemeDataConfig m_themeConfig;
    std::array<std::unique_ptr<ThemeElementData>, IslandCount> m_themeDataArray;
};
