/*
 * Holds the current island and the history of islands. A reset starts the history with the start
 * island from the game data, and each draw then appends exactly one entry.
 */
#include "run/state/RunThemeState.h"

#include "data/DataManager.h"
#include "data/GameData.h"
#include "data/ThemeData.h"

namespace {

// A draw that keeps meeting the last island gives up after this many tries and keeps it.
constexpr int MaxThemeDraws = 64;

} // namespace

void RunThemeState::Init() {
    CurThemeType = ThemeType::ThemeCity;
    m_showThemeList.clear();
    m_showThemeList.reserve(16);
}

void RunThemeState::Reset() {
    m_showThemeList.clear();
    const GameData* game = DataManager::Instance()->GetGameData();
    CurThemeType = game ? static_cast<ThemeType>(game->StartThemeOrCity()) : ThemeType::ThemeCity;
    m_showThemeList.push_back(CurThemeType);
}

void RunThemeState::UpdateTheme() {
    const ThemeData* themes = DataManager::Instance()->GetThemeData();
    if (themes && themes->GetAllUnLockTheme().size() > 1) {
        // The list is empty between Init and the first Reset, so the current island stands in.
        const ThemeType last = m_showThemeList.empty() ? CurThemeType : m_showThemeList.back();
        for (int draw = 0; draw < MaxThemeDraws; ++draw) {
            const ThemeType drawn = themes->GetUnLockThemeRandom();
            if (drawn != last) {
                CurThemeType = drawn;
                break;
            }
        }
    }
    // Appended even when no other island was drawn, so the list can hold the same island twice in
    // a row.
    m_showThemeList.push_back(CurThemeType);
}
