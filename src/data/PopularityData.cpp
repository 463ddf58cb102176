/*
 * Keeps one running total of points and serves two kinds of use. Gains look up their size in
 * DataBalance and meet in AddPopularity, which changes memory only until Save writes the total.
 * Level queries store nothing: they hand the total and the version values to DataBalance each
 * time. Those version values stay 0 until InitVersionData runs, so it has to come before the first
 * level query.
 */
#include "data/PopularityData.h"

#include "data/DataBalance.h"
#include "data/SecurityPlayerPrefs.h"

#include <algorithm>
#include <cstdint>
#include <limits>

PopularityData::PopularityData(const DataConfigAsset* config) : Data(config) {
    // The qualified name reaches the base class's asset, because this class's own m_config hides
    // it. The configuration must be loaded before the next line, which uses it as the default.
    m_config.Load(Data::m_config->Reader());
    m_popularityValue = SecurityPlayerPrefs::GetInt(m_key, m_config.PopularityValue);
}

int PopularityData::PopularityLevel() const {
    return DataBalance::Instance()->PopularityLevel(m_popularityValue, m_curVersion, m_transPopularityLevel);
}

int PopularityData::NextPopularityLevelGoal() const {
    return DataBalance::Instance()->NextPopularityLevelGoal(m_popularityValue, m_lastVersion, m_curVersion,
                                                            m_transPopularityLevel);
}

int PopularityData::NextPopularityLevelCur() const {
    return DataBalance::Instance()->NextPopularityLevelCur(m_popularityValue, m_lastVersion, m_curVersion,
                                                           m_transPopularityLevel);
}

void PopularityData::ThemeUnlockAddPopularity(int themeRank) {
    AddPopularity(DataBalance::Instance()->ThemeUnlockAddPopularity(themeRank));
}

void PopularityData::ThemeLevelUpAddPopularity(int themeRank, int themeAddToLevel) {
    AddPopularity(DataBalance::Instance()->ThemeLevelUpAddPopularity(themeRank, themeAddToLevel));
}

void PopularityData::CharacterFindedAddPopularity(int themeRank, int characterRank) {
    AddPopularity(DataBalance::Instance()->CharacterFindedAddPopularity(themeRank, characterRank));
}

void PopularityData::CharacterLevelUpAddPopularity(int themeRank, int characterRank, int characterLevelUp) {
    AddPopularity(
        DataBalance::Instance()->CharacterLevelUpAddPopularity(themeRank, characterRank, characterLevelUp));
}

void PopularityData::StartPartyAddPopularity(int curPartyNo) {
    AddPopularity(DataBalance::Instance()->StartPartyAddPopularity(curPartyNo));
}

void PopularityData::OpenSpecialBox() {
    AddPopularity(DataBalance::Instance()->GetLastSpecialBoxItem(2));
}

void PopularityData::AddPopularity(int points) {
    // Adding in 64 bits keeps the sum exact before it is clamped: 2147483600 + 100 gives
    // 2147483700, which is stored as 2147483647.
    const std::int64_t sum = static_cast<std::int64_t>(m_popularityValue) + points;
    m_popularityValue = static_cast<int>(
        std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void PopularityData::InitVersionData(int curVersion, int lastVersion, int transPopularityLevel) {
    m_curVersion = curVersion;
    m_lastVersion = lastVersion;
    m_transPopularityLevel = transPopularityLevel;
}

void PopularityData::Save() {
    SecurityPlayerPrefs::SetInt(m_key, m_popularityValue);
}

void PopularityData::Reset() {
    // The version values from InitVersionData are kept.
    m_popularityValue = m_config.PopularityValue;
    Save();
}
