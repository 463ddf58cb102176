// The game's economy: the balance asset "DataConfig/Data Balance Config" with its tuning
// values, and every formula that turns them into prices, rewards, timers and random rolls.
// The records, the run, the screens and the hub ask DataBalance::Instance() for them.
#pragma once

#include "data/BalanceConfig.h"
#include "frame/types/ItemType.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class FieldReader;
}

// The arithmetic is single-precision floating point in the order each formula is written,
// and a conversion to an integer truncates toward zero; a value beyond the integer's range
// stops at its limit. Integer formulas are worked out in 64 bits and kept to the range of
// their result. Times are ticks of 100 ns, 600,000,000 to a minute.
class DataBalance {
public:
    static constexpr std::string_view AssetPath = "DataConfig/Data Balance Config";
    // The character placed in every theme of a run now and then.
    static constexpr int EveryThemeCharacterId = 10;

    // The asset loaded for the running engine (loaded on first use and again for a new
    // engine). A missing or mistyped field stops with an engine::ContentError naming it.
    static DataBalance* Instance();

    DataBalance() = default;
    explicit DataBalance(BalanceConfig config);

    void Load(const engine::FieldReader& fields);

    BalanceConfig Config;

    // Character types.
    int CharacterLevelUpPrice(int rank, int level) const;
    float CharacterAbilityAddTime(int rank, int level) const;
    int CharacterMaxLevel(int rank) const;
    bool CharacterStartMaxLevel(int typeId) const;
    float CharacterShowUnfindedMaxRate() const;
    // The characters a run places, drawn from the not-found characters of the run's theme
    // (lock), the found ones of that theme (unlock in theme) and the found ones of every
    // other theme. A draw that meets an empty list takes the next list; a slot for which
    // every list is empty is left out. The list is reused by the next call.
    const std::vector<int>& GetRandomCharacterShow(const std::vector<int>& lockCharacterInTheme,
                                                   const std::vector<int>& unLockCharacterInTheme,
                                                   const std::vector<int>& unLockCharacterNotInTheme,
                                                   int num);
    // `num` copies of the tutorial's character, in the same reused list.
    const std::vector<int>& GetRandomCharacterShowInFirstTime(int num);

    // Islands.
    int ThemeLevelUpPrice(int rank, int level) const;
    // Coins per minute.
    int ThemeGainSpeed(int rank, int level) const;
    int ThemeMaxStore(int rank, int level) const;
    int ThemeUnlockNeedPopularityLevel(int rank) const;

    // Popularity gains.
    int ThemeUnlockAddPopularity(int themeRank) const;
    int ThemeLevelUpAddPopularity(int themeRank, int themeAddToLevel) const;
    int CharacterFindedAddPopularity(int themeRank, int characterRank) const;
    int CharacterLevelUpAddPopularity(int themeRank, int characterRank, int characterAddToLevel) const;
    int StartPartyAddPopularity(int partyNo) const;

    // Popularity levels: data version 0 counts a fixed number of points per level, every
    // later version walks the list of points per level. transLevel is the level carried
    // over from the last version; it holds as a floor until the current rule overtakes it.
    int PupularityLevelByVersion(int versionCode, int globalPopularity) const;
    int MaxPopularityLevelByVersion(int version) const;
    int PopularityLevel(int globalPopularity, int curVersion, int transLevel) const;
    int NextPopularityLevelGoalByVersion(int version, int nextLevel) const;
    int NextPopularityLevelGlobalGoalByVersion(int version, int nextLevel) const;
    // The points spanning the current level, and the points gathered inside it.
    int NextPopularityLevelGoal(int globalPopularity, int lastVersion, int curVersion, int transLevel) const;
    int NextPopularityLevelCur(int globalPopularity, int lastVersion, int curVersion, int transLevel) const;

    // Parties.
    std::int64_t NextPartyTime(int curPartyNo, std::int64_t lastPartyTime) const;
    int AdElementAchieve(int popularityLevel) const;
    int AdElementUnlockPopularityLevel(int rank) const;
    int PartyGuessPrice(int partyNum) const;
    // 0 before the first party (partyNum below 1).
    int PartyWinAchieve(int partyNum) const;

    // Relive, missions and gifts.
    int RelivePrice() const;
    int MissionAchieve(int rank) const;
    std::int64_t MissionTimeInterval() const;
    std::int64_t NextMissionRefreshTime(std::int64_t lastRefreshTime) const;
    std::int64_t CurrentCanShowAdMaxTime(std::int64_t lastRefreshTime) const;
    std::int64_t CurrentCanShowChangeMaxTime(std::int64_t lastRefreshTime) const;
    std::int64_t GetGiftTimeSpace() const;
    int GetGiftAchieve() const;
    int GetWelfareAchieve() const;
    int GetSharePosterAchieve() const;

    // The special box: index 1 rolls its coins, any other index its popularity; each roll
    // is remembered as the last one of its index.
    int GetSpecialBoxItem(int index);
    int GetLastSpecialBoxItem(int index) const;

    // The item to place next at a run distance, given the distance of the last UFO.
    ItemType GetRandomItemType(int curDistance, int lastUseUfoDistance) const;
    // The coins that finish a hatch at once, by the remaining fraction of its time.
    int GetHatchEggCost(float lastProcess) const;

private:
    std::vector<int> m_gameUseCharacterIdCache;
    int m_lastSpecialBoxItem1 = 0;
    int m_lastSpecialBoxItem2 = 0;
};
