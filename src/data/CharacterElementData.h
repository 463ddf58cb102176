// One character's record: its id, its position in the character list (which also indexes
// its name), its type, how wild its run AI gets, and whether the player has found it.
// CharacterData holds one per character.
#pragma once

#include "data/CharacterDataConfig.h"

#include <string>

class CharacterElementData {
public:
    // The character that can never join a queue; it is not found after every load.
    static constexpr int SpecialCharacterId = 700;

    // Loads the found flag ("CharacterData" + id + "Finded"; absent, true only for the
    // first start character).
    CharacterElementData(const CharacterDataConfigElement& config, int orderId);

    int Id;
    int OrderId;
    int TypeId;
    int CrazyLevel;
    bool Finded = false;

    void Save();

private:
    std::string m_findedKey;
};
