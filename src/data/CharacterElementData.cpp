/*
 * Loads and saves one character's found flag under a single key built from its id; id 12 uses
 * "CharacterData12Finded".
 */
#include "data/CharacterElementData.h"

#include "data/DataBalance.h"
#include "data/StoredValue.h"

CharacterElementData::CharacterElementData(const CharacterDataConfigElement& config, int orderId)
    : Id(config.Id), OrderId(orderId), TypeId(config.TypeId), CrazyLevel(config.CrazyLevel),
      m_findedKey("CharacterData" + std::to_string(Id) + "Finded") {
    Finded = StoredValue::GetBool(m_findedKey, Id == DataBalance::Instance()->Config.FirstStartCharacter);
    // Comes after the load so that it overrides even a stored true.
    if (Id == SpecialCharacterId) {
        Finded = false;
    }
}

void CharacterElementData::Save() {
    StoredValue::SetBool(m_findedKey, Finded);
}
