/*
 * Turns a negative type into a random unlocked character of that theme: -3 draws from theme 3.
 * Without character data it stays negative.
 */
#include "run/character/CharacterElementTempRecord.h"

#include "data/CharacterData.h"
#include "data/DataManager.h"

CharacterElementTempRecord::CharacterElementTempRecord(int type) : Type(type) {
    if (type < 0) {
        if (const CharacterData* characters = DataManager::Instance()->GetCharacterData()) {
            Type = characters->GetRandomUnlockCharacterInTheme(static_cast<ThemeType>(-type));
        }
    }
}
