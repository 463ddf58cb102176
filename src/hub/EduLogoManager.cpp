/*
 * Keeps the logo's place, language variant and visibility in step with the game data, the
 * localization and the hub state. The constructor checks the scene objects and applies all three
 * at once, so the logo is already right while EduManager is still loading and not yet ticking.
 * Update then compares each source with the value last applied and touches the scene only on a
 * difference.
 */
#include "hub/EduLogoManager.h"

#include "data/DataManager.h"
#include "data/GameData.h"
#include "engine/assets/ContentError.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "frame/context/EduStateManager.h"
#include "frame/context/GameContext.h"
#include "frame/types/LanguageType.h"
#include "frame/types/ThemeType.h"
#include "services/LocalizationManager.h"

#include <string>

namespace {

constexpr int ChineseVariant = 0;
constexpr int OtherVariant = 1;
constexpr int AnchorCount = static_cast<int>(ThemeType::ThemeCount);

int CurrentLanguage() {
    return LocalizationManager::Instance()->GetLanguageType();
}

int StartIsland() {
    return DataManager::Instance()->GetGameData()->StartThemeOrCity();
}

} // namespace

EduLogoManager::EduLogoManager(const EduLogoConfig& config)
    : m_config(config), m_hubState(&GameContext::Current().Get<EduStateManager>()) {
    // Both child counts are checked up front because the code below and PlaceOver index children
    // without further tests.
    if (m_config.Logo->ChildCount() < 2) {
        throw engine::ContentError("the hub's logo '" + m_config.LogoPath +
                                   "' needs two children: the simplified-Chinese variant and the other");
    }
    if (m_config.LogoPositionRoot->ChildCount() < AnchorCount) {
        throw engine::ContentError("the hub's logo positions '" + m_config.LogoPositionRootPath + "' need " +
                                   std::to_string(AnchorCount) + " children, one over each island");
    }
    m_baseObject = m_config.Logo->GetGameObject();
    m_show = true;
    m_baseObject->SetActive(true);
    for (int i = 0; i < 2; ++i) {
        m_logoArray[static_cast<std::size_t>(i)] = m_config.Logo->GetChild(i)->GetGameObject();
    }
    ShowLanguage(CurrentLanguage());
    PlaceOver(StartIsland());
}

// The anchor's position is copied, not followed, and themeId is used directly as a child index, so
// it has to lie in 0 to AnchorCount - 1.
void EduLogoManager::PlaceOver(int themeId) {
    m_startThemeId = themeId;
    m_config.Logo->SetPosition(m_config.LogoPositionRoot->GetChild(themeId)->Position());
}

void EduLogoManager::ShowLanguage(int language) {
    m_showLanguageType = language;
    // Exactly one variant is active after each call, whatever the language.
    const bool chinese = language == static_cast<int>(LanguageType::SimpleChinese);
    m_logoArray[ChineseVariant]->SetActive(chinese);
    m_logoArray[OtherVariant]->SetActive(!chinese);
}

void EduLogoManager::Update() {
    if (const int island = StartIsland(); island != m_startThemeId) {
        PlaceOver(island);
    }
    if (const int language = CurrentLanguage(); language != m_showLanguageType) {
        ShowLanguage(language);
    }
    // Both conditions are needed: a PartyState still at Result after the hub has left the party
    // view must not hide the logo.
    const bool show = m_hubState->State != EduState::Party || m_hubState->PartyState != PartyState::Result;
    if (show != m_show) {
        m_show = show;
        m_baseObject->SetActive(show);
    }
}
