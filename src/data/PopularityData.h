// The popularity record (data record 5): the player's popularity points, which grow when
// islands are unlocked or levelled, characters found or levelled, parties held and special
// boxes opened, and the level derived from them that opens islands and party sponsors.
#pragma once

#include "data/Data.h"
#include "data/PopularityDataConfig.h"

class PopularityData final : public Data {
public:
    // Loads the points; an absent key starts from the configured value.
    explicit PopularityData(const DataConfigAsset* config);

    int PopularityValue() const { return m_popularityValue; }
    // The level under the current data version, never below the level carried over from
    // the last version until the current rule overtakes it.
    int PopularityLevel() const;
    // The points spanning the current level (1 at the top level), and those gathered in it.
    int NextPopularityLevelGoal() const;
    int NextPopularityLevelCur() const;

    // Each gain changes memory only; the caller saves the record right after.
    void ThemeUnlockAddPopularity(int themeRank);
    void ThemeLevelUpAddPopularity(int themeRank, int themeAddToLevel);
    void CharacterFindedAddPopularity(int themeRank, int characterRank);
    void CharacterLevelUpAddPopularity(int themeRank, int characterRank, int characterLevelUp);
    void StartPartyAddPopularity(int curPartyNo);
    // Adds the popularity of the last special-box roll.
    void OpenSpecialBox();
    // Adds points worked out by the caller (a character find); stops at the integer limit.
    void AddPopularity(int points);

    // The data versions and the carried-over level, set once at the end of loading.
    void InitVersionData(int curVersion, int lastVersion, int transPopularityLevel);

    // Writes "PopularityValue".
    void Save() override;
    // Back to the configured value, saved.
    void Reset() override;

private:
    int m_popularityValue = 0;
    const char* m_key = "PopularityValue";
    int m_curVersion = 0;
    int m_lastVersion = 0;
    int m_transPopularityLevel = 0;
    // The record's asset read into its own configuration class.
    PopularityDataConfig m_config;
};
