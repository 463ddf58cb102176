// The tuning values of the game's economy, as the balance asset ships them: party
// timing, island and character prices, popularity levels, missions, rewards, the special
// box, the item roll and egg hatching. DataBalance loads and holds it; its formulas read it.
#pragma once

#include "frame/types/ThemeType.h"

#include <cstdint>
#include <vector>

namespace engine {
class FieldReader;
}

struct BalanceConfig {
    // Every field is required except ItemRateArray, which falls back to its default.
    void Load(const engine::FieldReader& fields);

    // Minutes: the longest wait between parties, the base wait, and what each party held adds.
    int PartyParaMaxTime = 0;
    int PartyParaMinTime = 0;
    int PartyParaTimeAdd = 0;
    // Sponsor coins per popularity level, and popularity levels between sponsor ranks.
    int PartyPara3 = 0;
    int PartyPara4 = 0;
    // Islands: value per rank step, base value, price factor, coins per minute factor,
    // capacity factor.
    float ThemePara1 = 0.0f;
    float ThemePara2 = 0.0f;
    float ThemePara3 = 0.0f;
    float ThemePara4 = 0.0f;
    float ThemePara5 = 0.0f;
    // Character types: price per rank step, base price, price factor; extra ability seconds
    // per level above 1; the largest share of not-found characters placed in a level.
    float CharacterPara1 = 0.0f;
    float CharacterPara2 = 0.0f;
    float CharacterPara3 = 0.0f;
    float CharacterPara4 = 0.0f;
    float CharacterPara5 = 0.0f;
    // Character types held at level 1.
    std::vector<int> CharacterStartMaxArray;
    // The character found from the start: the default selected and start character.
    int FirstStartCharacter = 0;
    // The island unlocked from the start: the default selected and start island.
    ThemeType FirstStartThemeType = ThemeType::ThemeCity;
    // The tutorial's character, and the hub's first selection.
    int FirstFindCharacter = 0;
    int FinishTutorialAchieve = 0;
    int ShareCharacterAchieve = 0;
    // Popularity points per level under the first rule, and per level under the list rule.
    int PopularityLevelPara1 = 0;
    std::vector<int> PopularityLevelParaValueList;
    // Minutes between mission refreshes; the two show-time factors; coins per mission rank.
    int MissionPara1 = 0;
    float MissionPara2 = 0.0f;
    int MissionPara3 = 0;
    float MissionPara4 = 0.0f;
    int MissionChangePrice = 0;
    int RelivePrice = 0;
    // Minutes between two timed gifts.
    std::int64_t GiftTimeSpace = 0;
    int GiftAchieve = 0;
    int WelfareAchieve = 0;
    int SharePosterAchieve = 0;
    // The special box's coin roll and popularity roll, each from Min up to but excluding Max.
    int SpecialBoxItem1Max = 0;
    int SpecialBoxItem1Min = 0;
    int SpecialBoxItem2Max = 0;
    int SpecialBoxItem2Min = 0;
    // Rising bucket limits of the item roll; the default gives 20 %, 6 %, 4 % and 70 %.
    static inline const std::vector<int> DefaultItemRateArray = {0, 20, 26, 30, 100};
    std::vector<int> ItemRateArray = DefaultItemRateArray;
    int UfoSpaceMinDistance = 0;
    int UfoSpaceMaxDistance = 0;
    int BigBoxMinDistance = 0;
    // Seconds a run must last before a relive is offered.
    int ReliveMinTime = 0;
    // Hours an egg takes to hatch, and the coins that finish a hatch at once.
    int HatchEggHour = 0;
    int HatchEggMaxCost = 0;
};
