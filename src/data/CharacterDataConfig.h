// The characters' configuration asset: the character types (theme, rank, ability, how
// they die, queue spacing, display position), the characters with their ids and the ids
// that eggs hatch. CharacterData reads it when it is created.
#pragma once

#include "data/DeadEffectType.h"
#include "frame/types/BuffType.h"
#include "frame/types/ThemeType.h"

#include <vector>

namespace engine {
class FieldReader;
}

struct CharacterTypeConfigElement {
    int TypeId = 0;
    // The configured display position; a negative one means the last position.
    int Order = 0;
    int Rank = 0;
    BuffType AbilityType = BuffType::GlobalGodBuff;
    ::ThemeType ThemeType = ::ThemeType::ThemeCity;
    ::DeadEffectType DeadEffectType = ::DeadEffectType::DinoDeadEffect;
    // Lengths that space the queue around a character of the type.
    float HeadLength = 0.0f;
    float TailLength = 0.0f;
};

struct CharacterDataConfigElement {
    int Id = 0;
    int CrazyLevel = 0;
    int TypeId = 0;
};

struct CharacterDataConfig {
    // Checks what the record relies on and stops with an engine::ContentError naming the
    // file otherwise: type ids 0 to count − 1 once each, distinct display positions in that
    // range, every type with a character, each character id once and of a listed type,
    // and egg ids that are listed characters.
    void Load(const engine::FieldReader& fields);

    std::vector<CharacterTypeConfigElement> CharacterTypeList;
    // A character's position in this list is its order id.
    std::vector<CharacterDataConfigElement> CharacterList;
    // The ids eggs hatch, in hand-out order.
    std::vector<int> EggCharacterArray;
    int BoxCharacter = 0;
};
