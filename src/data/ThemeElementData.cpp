/*
 * Holds one island's level and last collection time and derives the rest when asked: prices, speed
 * and capacity come from DataBalance by rank and level, the waiting coins from the time passed. No
 * coin count is stored, so moving LastCollectCoinTime to now is what empties the machine. The
 * store is read only in the constructor; later changes stay in memory until Save, which
 * CollectThemeIcon and Reset call themselves.
 */
#include "data/ThemeElementData.h"

#include "data/DataBalance.h"
#include "data/SecurityPlayerPrefs.h"
#include "data/StoredValue.h"
#include "engine/platform/Log.h"
#include "frame/CustomTimeManager.h"
#include "frame/GlobalLongConst.h"

#include <algorithm>
#include <limits>

namespace {

// The key holds the theme's number, as in "Theme3Level", so renumbering the enum would attach
// saved progress to other islands.
std::string IslandKey(ThemeType type, const char* what) {
    return "Theme" + std::to_string(static_cast<int>(type)) + what;
}

} // namespace

ThemeElementData::ThemeElementData(const ThemeDataConfigElement& config)
    : Type(config.Type), Rank(config.Rank), UIOrder(config.UIOrder), m_levelKey(IslandKey(Type, "Level")),
      m_lastCollectCoinTimeKey(IslandKey(Type, "CollectTime")) {
    const int defaultLevel = Type == DataBalance::Instance()->Config.FirstStartThemeType ? 1 : LockedLevel;
    Level = defaultLevel;
    if (SecurityPlayerPrefs::HasKey(m_levelKey)) {
        // The fallback lies below HiddenLevel, so a read that returns it fails the range check and
        // keeps the default.
        const int stored = SecurityPlayerPrefs::GetInt(m_levelKey, std::numeric_limits<int>::min());
        if (stored >= HiddenLevel && stored <= MaxLevel) {
            Level = stored;
        } else {
            engine::Log::Warning("stored value of '" + m_levelKey + "' is damaged; using its default");
        }
    }
    // The default is not written back, so until a Save each load counts from its own present time.
    LastCollectCoinTime = StoredValue::GetTicks(m_lastCollectCoinTimeKey, CustomTimeManager::GetCurTime());
}

int ThemeElementData::UnlockNeedPopularityLevel() const {
    return DataBalance::Instance()->ThemeUnlockNeedPopularityLevel(Rank);
}

int ThemeElementData::GetUnlockPrice() const {
    // Unlocking is priced as the step to level 1, whatever the current level.
    return DataBalance::Instance()->ThemeLevelUpPrice(Rank, 1);
}

int ThemeElementData::GetLevelUpPrice() const {
    return DataBalance::Instance()->ThemeLevelUpPrice(Rank, Level + 1);
}

int ThemeElementData::GetCurGainSpeed() const {
    return DataBalance::Instance()->ThemeGainSpeed(Rank, Level);
}

int ThemeElementData::GetCurMaxStore() const {
    return DataBalance::Instance()->ThemeMaxStore(Rank, Level);
}

int ThemeElementData::GetNextGainSpeed() const {
    return DataBalance::Instance()->ThemeGainSpeed(Rank, Level + 1);
}

int ThemeElementData::GetNextMaxStore() const {
    return DataBalance::Instance()->ThemeMaxStore(Rank, Level + 1);
}

int ThemeElementData::GetCurStore() const {
    using Long = std::numeric_limits<std::int64_t>;
    const std::int64_t now = CustomTimeManager::GetCurTime();
    std::int64_t elapsed = 0;
    // A stored time far from now can overflow the subtraction; elapsed then takes the limit on the
    // correct side.
    if (__builtin_sub_overflow(now, LastCollectCoinTime, &elapsed)) {
        elapsed = now > LastCollectCoinTime ? Long::max() : Long::min();
    }
    const std::int64_t speed = GetCurGainSpeed();
    std::int64_t produced = 0;
    // The product saturates by sign: equal signs give the maximum, which the capacity then limits,
    // and differing signs the minimum, which ends as 0.
    if (__builtin_mul_overflow(speed, elapsed, &produced)) {
        produced = (speed > 0) == (elapsed > 0) ? Long::max() : Long::min();
    }
    // Multiplying before dividing keeps partial units: speed 5 over half of TimeTransParaMin gives
    // 2, where dividing first would give 0. Three full units give 15, which a capacity of 10 cuts
    // to 10.
    const std::int64_t waiting = produced / GlobalLongConst::TimeTransParaMin;
    const std::int64_t capacity = GetCurMaxStore();
    return static_cast<int>(std::max<std::int64_t>(std::min(waiting, capacity), 0));
}

bool ThemeElementData::MaxStore() const {
    // Also true when the capacity is 0.
    return GetCurMaxStore() == GetCurStore();
}

int ThemeElementData::GetVendingMachineLevel() const {
    return Level < 2 ? 1 : Level;
}

void ThemeElementData::Show() {
    if (Level == HiddenLevel) {
        Level = LockedLevel;
    }
}

void ThemeElementData::UnlockTheme() {
    if (Level == LockedLevel) {
        Level = 1;
        // Without a new time the machine would be credited with the period before the unlock.
        LastCollectCoinTime = CustomTimeManager::GetCurTime();
    }
}

void ThemeElementData::LevelUp() {
    Level = std::min(Level + 1, MaxLevel);
}

void ThemeElementData::CollectThemeIcon() {
    LastCollectCoinTime = CustomTimeManager::GetCurTime();
    Save();
}

void ThemeElementData::Save() {
    SecurityPlayerPrefs::SetInt(m_levelKey, Level);
    StoredValue::SetTicks(m_lastCollectCoinTimeKey, LastCollectCoinTime);
}

void ThemeElementData::Reset() {
    // Goes by rank alone, unlike the constructor's default, which goes by the configured first
    // island. The collect time is kept.
    Level = Rank == 0 ? 1 : (Rank == 1 ? LockedLevel : HiddenLevel);
    Save();
}
