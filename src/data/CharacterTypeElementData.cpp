/*
 * Keeps one type's level, loading it under a key built from the type id and limiting it to the
 * range 1 to MaxLevel. The constructor settles MaxLevel before it looks at the stored level, and
 * LevelUp applies the same limit. Prices and ability time are asked of DataBalance on each call,
 * so they follow the current level.
 */
#include "data/CharacterTypeElementData.h"

#include "data/DataBalance.h"
#include "data/SecurityPlayerPrefs.h"
#include "engine/platform/Log.h"

#include <algorithm>
#include <limits>

// An ability whose value lies past CloneBuff is replaced by BigBuff. The level key can use TypeId
// because that member is declared, and so initialised, earlier.
CharacterTypeElementData::CharacterTypeElementData(const CharacterTypeConfigElement& config)
    : TypeId(config.TypeId), ThemeType(config.ThemeType), HeadLength(config.HeadLength),
      TailLength(config.TailLength), DeadEffectType(config.DeadEffectType),
      AbilityType(static_cast<int>(config.AbilityType) > static_cast<int>(BuffType::CloneBuff)
                      ? BuffType::BigBuff
                      : config.AbilityType),
      Rank(config.Rank), Order(config.Order), RealOrder(config.Order),
      MaxLevel(DataBalance::Instance()->CharacterMaxLevel(config.Rank)),
      m_characterLevelKey("CharacterType" + std::to_string(TypeId) + "Level") {
    // Returns before the store is read, leaving Level at its initial 1; with MaxLevel also 1,
    // LevelUp cannot raise it.
    if (DataBalance::Instance()->CharacterStartMaxLevel(TypeId)) {
        MaxLevel = 1;
        return;
    }
    if (SecurityPlayerPrefs::HasKey(m_characterLevelKey)) {
        // The default is the lowest int, so a read that yields it falls into the damaged branch
        // below.
        const int stored = SecurityPlayerPrefs::GetInt(m_characterLevelKey, std::numeric_limits<int>::min());
        if (stored < 1) {
            engine::Log::Warning("stored value of '" + m_characterLevelKey +
                                 "' is damaged; using its default");
        } else if (stored > MaxLevel) {
            engine::Log::Warning("stored value of '" + m_characterLevelKey +
                                 "' is above the type's top level");
            // With MaxLevel 5, a stored 7 loads as 5; the store keeps 7 until Save.
            Level = MaxLevel;
        } else {
            Level = stored;
        }
    }
}

int CharacterTypeElementData::LevelUpPrice() const {
    // Prices the step to the next level: at level 2 it asks for level 3.
    return DataBalance::Instance()->CharacterLevelUpPrice(Rank, Level + 1);
}

float CharacterTypeElementData::AbilityAddTime() const {
    return DataBalance::Instance()->CharacterAbilityAddTime(Rank, Level);
}

void CharacterTypeElementData::LevelUp() {
    Level = std::min(Level + 1, MaxLevel);
}

bool CharacterTypeElementData::IsMaxLevel() const {
    return Level == MaxLevel;
}

void CharacterTypeElementData::AddCharacterId(int id) {
    // Repeats are not filtered; CharacterData::Build adds each character once.
    m_characterIdList.push_back(id);
}

const std::vector<int>& CharacterTypeElementData::GetCharacterIdList() const {
    return m_characterIdList;
}

void CharacterTypeElementData::Save() {
    SecurityPlayerPrefs::SetInt(m_characterLevelKey, Level);
}
