/*
 * Picks which one of the middle buttons shows and keeps the start island's name on its label. Each
 * Update asks TypeFor for a type, worked out from the hub state and the theme or character
 * selection in the game data, and calls Apply only when it differs from m_showType. The name is
 * cached by theme id in the same way, so an unchanged frame writes no label.
 */
#include "ui/MiddleButtonsGroup.h"

#include "data/CharacterData.h"
#include "data/DataManager.h"
#include "data/GameData.h"
#include "data/ThemeData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/PartBinder.h"
#include "frame/types/ThemeType.h"
#include "services/LocalizationManager.h"
#include "ui/ButtonParts.h"

using buttonparts::SetShown;

namespace {

bool IsIslandUnlocked(int themeId) {
    // The range is tested before the cast to ThemeType; an id outside it, such as -1, counts as
    // locked.
    if (themeId < 0 || themeId >= static_cast<int>(ThemeType::ThemeCount)) {
        return false;
    }
    return DataManager::Instance()->GetThemeData()->CheckUnlockCondition(static_cast<ThemeType>(themeId),
                                                                         true);
}

bool IsCharacterFound(int characterId) {
    const CharacterData& characters = *DataManager::Instance()->GetCharacterData();
    // The list test comes first, so IsCharacterFinded is asked only about listed ids.
    return characters.IsCharacterListed(characterId) && characters.IsCharacterFinded(characterId);
}

} // namespace

MiddleButtonsGroup::MiddleButtonsGroup(const engine::PartScope& group)
    : m_selectButtonTransform(group.Require<engine::Transform>("SelectButton")),
      m_selectButtonObj(group.Require<engine::GameObject>("SelectButton")),
      m_selectButton(group.Require<engine::Button>("SelectButton")),
      m_startButtonObj(group.Require<engine::GameObject>("StartButton")),
      m_startThemeNameLabel(group.Require<engine::Label>("StartButton/ThemeName")),
      m_themeUnlockButton(std::make_unique<ThemeUnlockButton>(group.At("ThemeUnlockButton"))) {
    // Matches the initial ShowStart in m_showType, because Update calls Apply only on a change
    // from it.
    SetShown(m_selectButtonObj, false);
    m_themeUnlockButton->Hide();
}

MiddleButtonsGroup::~MiddleButtonsGroup() = default;

MiddleButtonsGroup::ShowType MiddleButtonsGroup::TypeFor(EduState hubState, ShowType current) {
    const GameData& game = *DataManager::Instance()->GetGameData();
    switch (hubState) {
    case EduState::Level0:
    case EduState::TutorialLevel2:
        return ShowType::ShowStart;
    case EduState::Level1:
        // Equality is tested before the lock: with StartThemeId 2, selecting 2 gives ShowStart,
        // while selecting 3 gives ShowSelectEnable if it is unlocked and ShowThemeUnlock if not.
        if (game.SelectThemeId == game.StartThemeId) {
            return ShowType::ShowStart;
        }
        return IsIslandUnlocked(game.SelectThemeId) ? ShowType::ShowSelectEnable : ShowType::ShowThemeUnlock;
    case EduState::Level2:
        if (game.SelectCharacterId == game.StartCharacterId) {
            return ShowType::ShowStart;
        }
        return IsCharacterFound(game.SelectCharacterId) ? ShowType::ShowSelectEnable
                                                        : ShowType::ShowSelectUnenable;
    default:
        return current;
    }
}

void MiddleButtonsGroup::Update(EduState hubState) {
    const ShowType type = TypeFor(hubState, m_showType);
    if (type != m_showType) {
        Apply(type);
    }
    const GameData& game = *DataManager::Instance()->GetGameData();
    // Runs after Apply, so the unlock button has the selected theme from the first frame it shows.
    if (m_showType == ShowType::ShowThemeUnlock) {
        m_themeUnlockButton->Update(game.SelectThemeId);
    }
    const int startTheme = game.StartThemeOrCity();
    if (startTheme != m_shownThemeId) {
        m_shownThemeId = startTheme;
        if (engine::Label* label = m_startThemeNameLabel.Get()) {
            label->SetText(LocalizationManager::Instance()->CurTextBank().GetThemeName(startTheme));
        }
    }
}

void MiddleButtonsGroup::Apply(ShowType type) {
    m_showType = type;
    const bool select = type == ShowType::ShowSelectEnable || type == ShowType::ShowSelectUnenable;
    SetShown(m_startButtonObj, type == ShowType::ShowStart);
    SetShown(m_selectButtonObj, select);
    // Going between the two select types leaves the button showing and changes only whether it can
    // be pressed.
    if (select) {
        if (engine::Button* button = m_selectButton.Get()) {
            button->SetEnabled(type == ShowType::ShowSelectEnable);
        }
    }
    if (type == ShowType::ShowThemeUnlock) {
        m_themeUnlockButton->Show();
    } else {
        m_themeUnlockButton->Hide();
    }
}

glm::vec3 MiddleButtonsGroup::GetPosition() const {
    // A select button that no longer exists gives the origin.
    const engine::Transform* transform = m_selectButtonTransform.Get();
    return transform ? transform->Position() : glm::vec3(0.0f);
}
