#include "data/DataBalance.h"

#include "engine/Engine.h"
#include "engine/assets/FieldReader.h"
#include "engine/assets/Resources.h"
#include "engine/time/Random.h"
#include "frame/GlobalLongConst.h"
#include "frame/Util.h"
#include "frame/context/GameContext.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

// This file is built without fused multiply-add, so that every product and sum is rounded
// to single precision on its own, as the formulas are written.

namespace {

using Int = std::numeric_limits<int>;
using Long = std::numeric_limits<std::int64_t>;

int ClampToInt(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, Int::min(), Int::max()));
}

// Truncation toward zero that stops at the limits of int; NaN gives 0.
int ToInt(float value) {
    if (std::isnan(value)) {
        return 0;
    }
    if (value >= 2147483648.0f) {
        return Int::max();
    }
    if (value < -2147483648.0f) {
        return Int::min();
    }
    return static_cast<int>(value);
}

// The same for 64-bit results.
std::int64_t ToLong(float value) {
    if (std::isnan(value)) {
        return 0;
    }
    if (value >= 9223372036854775808.0f) {
        return Long::max();
    }
    if (value < -9223372036854775808.0f) {
        return Long::min();
    }
    return static_cast<std::int64_t>(value);
}

std::int64_t AddTicks(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) {
        return b > 0 ? Long::max() : Long::min();
    }
    return sum;
}

std::int64_t MinutesToTicks(std::int64_t minutes) {
    std::int64_t ticks = 0;
    if (__builtin_mul_overflow(minutes, GlobalLongConst::TimeTransParaMin, &ticks)) {
        return minutes > 0 ? Long::max() : Long::min();
    }
    return ticks;
}

// B = (p2 + p1 × (rank + 1)) × level, each step rounded to single precision.
float Base(float p1, float p2, int rank, int level) {
    const float step = p1 * static_cast<float>(static_cast<std::int64_t>(rank) + 1);
    const float value = p2 + step;
    return value * static_cast<float>(level);
}

// 1.5 to a whole power, rounded once to single precision.
float PowerOfOneAndAHalf(std::int64_t exponent) {
    return static_cast<float>(std::pow(1.5, static_cast<double>(exponent)));
}

// A uniform pick from the first list that has entries; nothing when all are empty.
std::optional<int> PickFirstFilled(const std::vector<int>& first, const std::vector<int>& second) {
    if (!first.empty()) {
        return Util::SelectRandomElementToNewList(first);
    }
    if (!second.empty()) {
        return Util::SelectRandomElementToNewList(second);
    }
    return std::nullopt;
}

} // namespace

DataBalance* DataBalance::Instance() {
    GameContext& game = GameContext::Current();
    if (DataBalance* loaded = game.Find<DataBalance>()) {
        return loaded;
    }
    // Kept only once it has loaded: content that fails is read again by the next call.
    DataBalance balance;
    balance.Load(engine::FieldReader(game.Engine().GetResources().LoadJson(AssetPath),
                                     engine::Resources::DisplayName(AssetPath)));
    return &game.Emplace<DataBalance>(std::move(balance));
}

DataBalance::DataBalance(BalanceConfig config) : Config(std::move(config)) {}

void DataBalance::Load(const engine::FieldReader& fields) {
    BalanceConfig config;
    config.Load(fields);
    *this = DataBalance(std::move(config));
}

int DataBalance::CharacterLevelUpPrice(int rank, int level) const {
    return ToInt(Base(Config.CharacterPara1, Config.CharacterPara2, rank, level) * Config.CharacterPara3);
}

float DataBalance::CharacterAbilityAddTime(int /*rank*/, int level) const {
    return Config.CharacterPara4 * static_cast<float>(static_cast<std::int64_t>(level) - 1);
}

int DataBalance::CharacterMaxLevel(int rank) const {
    return ClampToInt(static_cast<std::int64_t>(rank) + 3);
}

bool DataBalance::CharacterStartMaxLevel(int typeId) const {
    return std::find(Config.CharacterStartMaxArray.begin(), Config.CharacterStartMaxArray.end(), typeId) !=
           Config.CharacterStartMaxArray.end();
}

float DataBalance::CharacterShowUnfindedMaxRate() const {
    return Config.CharacterPara5;
}

// One draw of 0 to 99 per slot. With not-found characters: 80 and above a not-found one,
// below 10 the every-theme character, 10 to 63 a found one of the theme, 64 to 79 a found
// one of another theme. Without them: below 10 the every-theme character, 65 and above a
// found one of another theme, otherwise a found one of the theme.
const std::vector<int>& DataBalance::GetRandomCharacterShow(const std::vector<int>& lockCharacterInTheme,
                                                            const std::vector<int>& unLockCharacterInTheme,
                                                            const std::vector<int>& unLockCharacterNotInTheme,
                                                            int num) {
    const std::vector<int>& lock = lockCharacterInTheme;
    const std::vector<int>& inTheme = unLockCharacterInTheme;
    const std::vector<int>& otherThemes = unLockCharacterNotInTheme;
    m_gameUseCharacterIdCache.clear();
    for (int slot = 0; slot < num; ++slot) {
        const int a = engine::Random::Get().Range(0, 100);
        std::optional<int> choice;
        if (!lock.empty()) {
            if (a >= 80) {
                choice = Util::SelectRandomElementToNewList(lock);
            } else if (a < 10) {
                choice = EveryThemeCharacterId;
            } else if (a <= 63) {
                choice = PickFirstFilled(inTheme, lock);
            } else {
                choice = PickFirstFilled(otherThemes, lock);
            }
        } else if (a < 10) {
            choice = EveryThemeCharacterId;
        } else if (a >= 65 && !otherThemes.empty()) {
            choice = Util::SelectRandomElementToNewList(otherThemes);
        } else {
            choice = PickFirstFilled(inTheme, otherThemes);
        }
        if (choice) {
            m_gameUseCharacterIdCache.push_back(*choice);
        }
    }
    return m_gameUseCharacterIdCache;
}

const std::vector<int>& DataBalance::GetRandomCharacterShowInFirstTime(int num) {
    m_gameUseCharacterIdCache.assign(static_cast<std::size_t>(std::max(num, 0)), Config.FirstFindCharacter);
    return m_gameUseCharacterIdCache;
}

int DataBalance::ThemeLevelUpPrice(int rank, int level) const {
    return ToInt(Base(Config.ThemePara1, Config.ThemePara2, rank, level) * Config.ThemePara3);
}

// The factor applies to the already truncated base, and the product is truncated again.
int DataBalance::ThemeGainSpeed(int rank, int level) const {
    const int perMinute = ToInt(Base(Config.ThemePara1, Config.ThemePara2, rank, level) * Config.ThemePara4);
    return ToInt(1.2f * static_cast<float>(perMinute));
}

int DataBalance::ThemeMaxStore(int rank, int level) const {
    const int capacity = ToInt(Base(Config.ThemePara1, Config.ThemePara2, rank, level) * Config.ThemePara5);
    return ToInt(1.1f * static_cast<float>(capacity));
}

int DataBalance::ThemeUnlockNeedPopularityLevel(int rank) const {
    return rank;
}

int DataBalance::ThemeUnlockAddPopularity(int themeRank) const {
    return ToInt(PowerOfOneAndAHalf(static_cast<std::int64_t>(themeRank) - 1) * 200.0f);
}

int DataBalance::ThemeLevelUpAddPopularity(int themeRank, int /*themeAddToLevel*/) const {
    return ToInt(PowerOfOneAndAHalf(themeRank) * 50.0f);
}

int DataBalance::CharacterFindedAddPopularity(int themeRank, int /*characterRank*/) const {
    return ToInt(PowerOfOneAndAHalf(themeRank) * 30.0f);
}

int DataBalance::CharacterLevelUpAddPopularity(int themeRank, int /*characterRank*/,
                                               int /*characterAddToLevel*/) const {
    return ToInt(PowerOfOneAndAHalf(themeRank) * 30.0f);
}

int DataBalance::StartPartyAddPopularity(int partyNo) const {
    return ClampToInt(static_cast<std::int64_t>(partyNo) + 50);
}

// Version 0: pop 0 is level 1, and each PopularityLevelPara1 points add a level. The list
// rule: entry k is the number of points from level k − 1 to level k (entry 0 takes no
// part), so the level is the number of entries after the first that pop covers in full.
int DataBalance::PupularityLevelByVersion(int versionCode, int globalPopularity) const {
    if (versionCode == 0) {
        const float levels =
            static_cast<float>(globalPopularity) / static_cast<float>(Config.PopularityLevelPara1);
        return ClampToInt(static_cast<std::int64_t>(ToInt(levels)) + 1);
    }
    const std::vector<int>& points = Config.PopularityLevelParaValueList;
    const auto n = static_cast<std::int64_t>(points.size());
    std::int64_t left = globalPopularity;
    for (std::int64_t i = 0; i + 1 < n; ++i) {
        left -= points[static_cast<std::size_t>(i + 1)];
        if (left < 0) {
            return static_cast<int>(i);
        }
    }
    return left < 0 ? 0 : static_cast<int>(n - 1);
}

int DataBalance::MaxPopularityLevelByVersion(int version) const {
    if (version == 0) {
        return -1;
    }
    return static_cast<int>(Config.PopularityLevelParaValueList.size()) - 1;
}

namespace {

// The carried-over level as the current rule lets it count: the top level of that rule
// when the carried level lies above it.
int HeldLevel(int maxLevel, int transLevel) {
    return (maxLevel >= 1 && maxLevel < transLevel) ? maxLevel : transLevel;
}

} // namespace

int DataBalance::PopularityLevel(int globalPopularity, int curVersion, int transLevel) const {
    const int reached = PupularityLevelByVersion(curVersion, globalPopularity);
    const int held = HeldLevel(MaxPopularityLevelByVersion(curVersion), transLevel);
    return std::max(reached, held);
}

int DataBalance::NextPopularityLevelGoalByVersion(int version, int nextLevel) const {
    if (version == 0) {
        return Config.PopularityLevelPara1;
    }
    const std::vector<int>& points = Config.PopularityLevelParaValueList;
    if (nextLevel >= 0 && static_cast<std::size_t>(nextLevel) < points.size()) {
        return points[static_cast<std::size_t>(nextLevel)];
    }
    return 1;
}

// The total needed for a level. Under the list rule the sum stops at the last entry but
// one; past the top level it is the last entry plus one.
int DataBalance::NextPopularityLevelGlobalGoalByVersion(int version, int nextLevel) const {
    if (version == 0) {
        return ClampToInt(static_cast<std::int64_t>(Config.PopularityLevelPara1) *
                          (static_cast<std::int64_t>(nextLevel) - 1));
    }
    const std::vector<int>& points = Config.PopularityLevelParaValueList;
    const auto n = static_cast<std::int64_t>(points.size());
    if (n == 0) {
        return 1;
    }
    if (nextLevel > n - 1) {
        return ClampToInt(static_cast<std::int64_t>(points.back()) + 1);
    }
    std::int64_t total = 0;
    const std::int64_t last = std::min<std::int64_t>(nextLevel, n - 2);
    for (std::int64_t i = 0; i <= last; ++i) {
        total += points[static_cast<std::size_t>(i)];
    }
    return ClampToInt(total);
}

int DataBalance::NextPopularityLevelGoal(int globalPopularity, int lastVersion, int curVersion,
                                         int transLevel) const {
    const int reached = PupularityLevelByVersion(curVersion, globalPopularity);
    const int maxLevel = MaxPopularityLevelByVersion(curVersion);
    const int held = HeldLevel(maxLevel, transLevel);
    if (reached == maxLevel) {
        return 1;
    }
    if (reached > held) {
        return NextPopularityLevelGoalByVersion(curVersion, reached + 1);
    }
    return ClampToInt(
        static_cast<std::int64_t>(NextPopularityLevelGlobalGoalByVersion(curVersion, held + 1)) -
        NextPopularityLevelGlobalGoalByVersion(lastVersion, held));
}

int DataBalance::NextPopularityLevelCur(int globalPopularity, int lastVersion, int curVersion,
                                        int transLevel) const {
    const int reached = PupularityLevelByVersion(curVersion, globalPopularity);
    const int held = HeldLevel(MaxPopularityLevelByVersion(curVersion), transLevel);
    const int done = reached > held ? NextPopularityLevelGlobalGoalByVersion(curVersion, reached)
                                    : NextPopularityLevelGlobalGoalByVersion(lastVersion, held);
    return ClampToInt(static_cast<std::int64_t>(globalPopularity) - done);
}

std::int64_t DataBalance::NextPartyTime(int curPartyNo, std::int64_t lastPartyTime) const {
    const std::int64_t wait = static_cast<std::int64_t>(Config.PartyParaMinTime) +
                              static_cast<std::int64_t>(curPartyNo) * Config.PartyParaTimeAdd;
    const std::int64_t minutes = std::min<std::int64_t>(Config.PartyParaMaxTime, wait);
    return AddTicks(lastPartyTime, MinutesToTicks(minutes));
}

int DataBalance::AdElementAchieve(int popularityLevel) const {
    return ClampToInt(static_cast<std::int64_t>(popularityLevel) * Config.PartyPara3);
}

int DataBalance::AdElementUnlockPopularityLevel(int rank) const {
    return ClampToInt(static_cast<std::int64_t>(Config.PartyPara4) * (static_cast<std::int64_t>(rank) - 1));
}

int DataBalance::PartyGuessPrice(int partyNum) const {
    const int n = partyNum < 2 ? 1 : partyNum;
    return ToInt((2.0f - 1.0f / static_cast<float>(n)) * 100.0f);
}

int DataBalance::PartyWinAchieve(int partyNum) const {
    // Before the first party there is no win to pay.
    if (partyNum < 1) {
        return 0;
    }
    const int single = ToInt((2.0f - 1.0f / static_cast<float>(partyNum)) * 3.0f * 100.0f);
    return ClampToInt(2 * static_cast<std::int64_t>(single));
}

int DataBalance::RelivePrice() const {
    return Config.RelivePrice;
}

int DataBalance::MissionAchieve(int rank) const {
    return ClampToInt(static_cast<std::int64_t>(rank) * Config.MissionPara3);
}

std::int64_t DataBalance::MissionTimeInterval() const {
    return MinutesToTicks(Config.MissionPara1);
}

std::int64_t DataBalance::NextMissionRefreshTime(std::int64_t lastRefreshTime) const {
    return AddTicks(lastRefreshTime, MissionTimeInterval());
}

std::int64_t DataBalance::CurrentCanShowAdMaxTime(std::int64_t lastRefreshTime) const {
    return AddTicks(lastRefreshTime, ToLong(static_cast<float>(MissionTimeInterval()) * Config.MissionPara2));
}

std::int64_t DataBalance::CurrentCanShowChangeMaxTime(std::int64_t lastRefreshTime) const {
    return AddTicks(lastRefreshTime, ToLong(static_cast<float>(MissionTimeInterval()) * Config.MissionPara4));
}

std::int64_t DataBalance::GetGiftTimeSpace() const {
    return MinutesToTicks(Config.GiftTimeSpace);
}

int DataBalance::GetGiftAchieve() const {
    return Config.GiftAchieve;
}

int DataBalance::GetWelfareAchieve() const {
    return Config.WelfareAchieve;
}

int DataBalance::GetSharePosterAchieve() const {
    return Config.SharePosterAchieve;
}

int DataBalance::GetSpecialBoxItem(int index) {
    if (index == 1) {
        m_lastSpecialBoxItem1 =
            engine::Random::Get().Range(Config.SpecialBoxItem1Min, Config.SpecialBoxItem1Max);
        return m_lastSpecialBoxItem1;
    }
    m_lastSpecialBoxItem2 = engine::Random::Get().Range(Config.SpecialBoxItem2Min, Config.SpecialBoxItem2Max);
    return m_lastSpecialBoxItem2;
}

int DataBalance::GetLastSpecialBoxItem(int index) const {
    return index == 1 ? m_lastSpecialBoxItem1 : m_lastSpecialBoxItem2;
}

// A UFO is forced once the run is far enough past the last one. Otherwise a roll below
// the last limit falls into the first bucket whose upper limit it is under: bucket 0 a
// gold box, 1 a big box (a gold box while the run is short), 2 a UFO (a gold box while the
// last UFO is near), later buckets nothing.
ItemType DataBalance::GetRandomItemType(int curDistance, int lastUseUfoDistance) const {
    if (curDistance >= static_cast<std::int64_t>(lastUseUfoDistance) + Config.UfoSpaceMaxDistance) {
        return ItemType::Ufo;
    }
    const std::vector<int>& limits = Config.ItemRateArray;
    if (limits.size() < 2) {
        return ItemType::NoItem;
    }
    const int roll = engine::Random::Get().Range(0, limits.back());
    std::size_t bucket = 0;
    while (bucket + 1 < limits.size() && roll >= limits[bucket + 1]) {
        ++bucket;
    }
    if (bucket + 1 == limits.size()) {
        return ItemType::NoItem;
    }
    switch (bucket) {
    case 0:
        return ItemType::GoldBox;
    case 1:
        return curDistance >= Config.BigBoxMinDistance ? ItemType::BigBox : ItemType::GoldBox;
    case 2:
        return curDistance < static_cast<std::int64_t>(lastUseUfoDistance) + Config.UfoSpaceMinDistance
                   ? ItemType::GoldBox
                   : ItemType::Ufo;
    default:
        return ItemType::NoItem;
    }
}

int DataBalance::GetHatchEggCost(float lastProcess) const {
    const auto maxCost = static_cast<float>(Config.HatchEggMaxCost);
    if (lastProcess >= 0.8f) {
        return Config.HatchEggMaxCost;
    }
    if (lastProcess >= 0.6f) {
        return ToInt(maxCost * 0.8f);
    }
    if (lastProcess >= 0.4f) {
        return ToInt(maxCost * 0.6f);
    }
    if (lastProcess >= 0.2f) {
        return ToInt(maxCost * 0.4f);
    }
    return ToInt(maxCost * 0.2f);
}
