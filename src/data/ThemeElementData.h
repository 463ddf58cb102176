// One island's record: its theme, rank and list position from the configuration, its
// level (hidden, locked, or unlocked at 1 to 3) and when its vending machine was last
// emptied. ThemeData holds one per island; the coins waiting follow from the clock.
#pragma once

#include "data/ThemeDataConfig.h"
#include "frame/types/ThemeType.h"

#include <cstdint>
#include <string>

class ThemeElementData {
public:
    static constexpr int HiddenLevel = -1;
    static constexpr int LockedLevel = 0;
    static constexpr int MaxLevel = 3;

    // Loads the island from the store: its level ("Theme" + type + "Level"; absent, 1 for
    // the first island and 0 for every other) and its collect time ("Theme" + type +
    // "CollectTime"; absent, now). A damaged value reads as that default with a log line.
    explicit ThemeElementData(const ThemeDataConfigElement& config);

    ThemeType Type;
    int Rank;
    int UIOrder;
    int Level = LockedLevel;
    // Ticks of local time.
    std::int64_t LastCollectCoinTime = 0;

    int UnlockNeedPopularityLevel() const;
    int GetUnlockPrice() const;
    int GetLevelUpPrice() const;
    // Coins per minute and capacity of the vending machine, now and at the next level.
    int GetCurGainSpeed() const;
    int GetCurMaxStore() const;
    int GetNextGainSpeed() const;
    int GetNextMaxStore() const;
    // Coins waiting now: the production since the last collection, up to the capacity,
    // and never below 0 (a clock set back produces nothing).
    int GetCurStore() const;
    bool MaxStore() const;
    // The look of the vending machine: 1 up to level 1, else the level.
    int GetVendingMachineLevel() const;

    // A hidden island becomes locked.
    void Show();
    // A locked island becomes level 1 with an empty machine; any other level is kept.
    void UnlockTheme();
    // One level up, at most MaxLevel; not saved.
    void LevelUp();
    // The machine is emptied now; the caller credits the coins it read before.
    void CollectThemeIcon();
    void Save();
    // The level by rank (rank 0 unlocked, rank 1 locked, later ranks hidden), saved.
    void Reset();

private:
    std::string m_levelKey;
    std::string m_lastCollectCoinTimeKey;
};
