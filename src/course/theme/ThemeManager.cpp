/*
 * Builds the theme elements from the configuration and applies the run's island to them, either in
 * one pass at Init or one element per call during a theme change. For the stepwise path,
 * StartChangeTheme must reset the counter first, or UpdateTheme carries on from where the last
 * change ended.
 */
#include "course/theme/ThemeManager.h"

#include "data/DataManager.h"
#include "data/GameData.h"
#include "frame/ClassFactory.h"
#include "frame/config/GameGlobalConfig.h"
#include "run/state/RunStateManager.h"

ThemeManager::ThemeManager() : m_config(GameGlobalConfig::Instance()->GlobalThemeConfig) {}

void ThemeManager::Init() {
    FirstUpdateTheme();
    m_hasInit = true;
}

void ThemeManager::FirstUpdateTheme() {
    m_elementList.clear();
    m_elementList.reserve(m_config.ChangeObjectList.size());
    for (const ThemeElementConfig& config : m_config.ChangeObjectList) {
        for (std::unique_ptr<ThemeElement>& element : ClassFactory::CreateThemeList(config)) {
            m_elementList.push_back(std::move(element));
        }
    }
    // The elements exist even before the tutorial is finished; they just aren't applied here.
    if (!DataManager::Instance()->GetGameData()->HasFinishTutorial) {
        return;
    }
    const int theme = CurrentTheme();
    for (const std::unique_ptr<ThemeElement>& element : m_elementList) {
        element->UpdateTheme(theme);
    }
}

bool ThemeManager::UpdateTheme() {
    if (m_hasChangeThemeNum >= m_elementList.size()) {
        return false;
    }
    // The island is read anew at each step, so it must stay the same until the last element is
    // done. With three elements, calls one to three return true and the fourth false.
    m_elementList[m_hasChangeThemeNum]->UpdateTheme(CurrentTheme());
    ++m_hasChangeThemeNum;
    return true;
}

int ThemeManager::CurrentTheme() {
    return static_cast<int>(RunStateManager::Current().Theme->CurThemeType);
}
