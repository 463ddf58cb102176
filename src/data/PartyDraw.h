// The draw of the next party's contestants: three characters not found yet from the
// unlocked islands when more than two exist, else three found ones. The data manager
// starts each new party with it when the party island opens one.
#pragma once

#include <array>

class CharacterData;
class PartyData;
class ThemeData;

class PartyDraw {
public:
    PartyDraw(const ThemeData& themes, const CharacterData& characters)
        : m_themes(themes), m_characters(characters) {}

    // Draws the contestants, starts the next party with them and saves the party record.
    // When the chosen group holds fewer than three characters, the missing contestants are
    // PartyData::FallbackCharacterId.
    void ChangeToNextParty(PartyData& party) const;

    // Characters (other than 0) of the unlocked islands, not found yet or found.
    int UnlockThemeLockedCharacterNumber() const;
    int UnlockThemeUnlockedCharacterNumber() const;
    // The order-th (from 0) of them, counted island by island; −1 beyond the last.
    int UnlockThemeLockedCharacterId(int order) const;
    int UnlockThemeUnlockedCharacterId(int order) const;

private:
    int CountInUnlockedThemes(bool found) const;
    int IdInUnlockedThemes(bool found, int order) const;

    const ThemeData& m_themes;
    const CharacterData& m_characters;
};
