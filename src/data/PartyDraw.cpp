/*
 * Picks the contestants by position rather than by id: it counts the matching characters across
 * the unlocked islands, draws random positions below that count, and then turns each position into
 * an id. Counting and lookup must use the same island order and the same unlock test, or positions
 * would point at the wrong characters.
 */
#include "data/PartyDraw.h"

#include "data/CharacterData.h"
#include "data/PartyData.h"
#include "data/ThemeData.h"
#include "engine/platform/Log.h"
#include "frame/Util.h"

#include <string>
#include <vector>

namespace {

constexpr int IslandCount = static_cast<int>(ThemeType::ThemeCount);

} // namespace

void PartyDraw::ChangeToNextParty(PartyData& party) const {
    const int lockNumber = UnlockThemeLockedCharacterNumber();
    const int unlockNumber = UnlockThemeUnlockedCharacterNumber();
    engine::Log::Info("----lockNumber= " + std::to_string(lockNumber) +
                      "       unlockNumber = " + std::to_string(unlockNumber));
    // Three contestants need three characters not found yet; with only two, the draw uses the
    // found ones.
    const bool canWin = lockNumber > 2;
    const std::vector<int> positions =
        Util::GenerateRandomIntArray(0, canWin ? lockNumber : unlockNumber, PartyData::ContestantCount);
    std::array<int, PartyData::ContestantCount> ids{};
    // Filled beforehand, so if only two positions come back, the third contestant stays 350.
    ids.fill(PartyData::FallbackCharacterId);
    std::string order = "order = ";
    for (std::size_t i = 0; i < positions.size() && i < ids.size(); ++i) {
        ids[i] = canWin ? UnlockThemeLockedCharacterId(positions[i])
                        : UnlockThemeUnlockedCharacterId(positions[i]);
        order += std::to_string(positions[i]) + "    ";
    }
    engine::Log::Info(order);
    party.ChangeToNextParty(ids, canWin);
    // The party's own ChangeToNextParty does not write to storage, so the save has to follow it.
    party.Save();
}

int PartyDraw::UnlockThemeLockedCharacterNumber() const {
    return CountInUnlockedThemes(false);
}

int PartyDraw::UnlockThemeUnlockedCharacterNumber() const {
    return CountInUnlockedThemes(true);
}

int PartyDraw::UnlockThemeLockedCharacterId(int order) const {
    return IdInUnlockedThemes(false, order);
}

int PartyDraw::UnlockThemeUnlockedCharacterId(int order) const {
    return IdInUnlockedThemes(true, order);
}

int PartyDraw::CountInUnlockedThemes(bool found) const {
    int count = 0;
    for (int t = 0; t < IslandCount; ++t) {
        const auto theme = static_cast<ThemeType>(t);
        if (m_themes.CheckUnlockCondition(theme, true)) {
            count += found ? m_characters.GetUnlockCharacterNumberInTheme(theme)
                           : m_characters.GetLockCharacterNumberInTheme(theme);
        }
    }
    return count;
}

int PartyDraw::IdInUnlockedThemes(bool found, int order) const {
    int passed = 0;
    for (int t = 0; t < IslandCount; ++t) {
        const auto theme = static_cast<ThemeType>(t);
        if (!m_themes.CheckUnlockCondition(theme, true)) {
            continue;
        }
        const int inTheme = found ? m_characters.GetUnlockCharacterNumberInTheme(theme)
                                  : m_characters.GetLockCharacterNumberInTheme(theme);
        // Takes the island where the running total first exceeds the order. With 4 and 3 matches
        // on two islands, order 5 passes the first and becomes entry 1 of the second.
        if (order < passed + inTheme) {
            return m_characters.GetCharacterIdInTheme(theme, found, order - passed);
        }
        passed += inTheme;
    }
    return -1;
}
