// One character type's record: its theme, ability, rank, death effect and queue spacing
// from the configuration, its display position, its level (raised with coins up to rank
// + 3) and the ids of its characters. CharacterData holds one per type.
#pragma once

#include "data/CharacterDataConfig.h"
#include "data/DeadEffectType.h"
#include "frame/types/BuffType.h"
#include "frame/types/ThemeType.h"

#include <string>
#include <vector>

class CharacterTypeElementData {
public:
    // Loads the level ("CharacterType" + type id + "Level"; absent or damaged, 1; above the
    // top level, the top level). A type the balance holds at level 1 loads at level 1 with
    // maximum 1, whatever is stored.
    explicit CharacterTypeElementData(const CharacterTypeConfigElement& config);

    int TypeId;
    ::ThemeType ThemeType;
    float HeadLength;
    float TailLength;
    ::DeadEffectType DeadEffectType;
    BuffType AbilityType;
    int Rank;
    int Order;
    // The current display position.
    int RealOrder;
    int Level = 1;
    int MaxLevel;

    int LevelUpPrice() const;
    // Extra ability seconds for the levels above 1.
    float AbilityAddTime() const;
    // One level up, at most MaxLevel; not saved.
    void LevelUp();
    bool IsMaxLevel() const;
    void AddCharacterId(int id);
    const std::vector<int>& GetCharacterIdList() const;
    void Save();

private:
    std::string m_characterLevelKey;
    std::vector<int> m_characterIdList;
};
