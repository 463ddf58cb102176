// The middle of the hub screen's bottom bar: the start button ("StartButton", the start
// island's name on its label "StartButton/ThemeName"), the select button ("SelectButton")
// and the island unlock button ("ThemeUnlockButton"). One of them shows, picked every frame
// from the hub view and the island or character selected. The top bar layer builds it.
#pragma once

#include "engine/core/Handle.h"
#include "frame/types/EduState.h"
#include "ui/LanguageChangeListener.h"
#include "ui/ThemeUnlockButton.h"

#include <glm/vec3.hpp>
#include <memory>

namespace engine {
class Button;
class GameObject;
class Label;
class PartScope;
class Transform;
} // namespace engine

class MiddleButtonsGroup final : public LanguageChangeListener {
public:
    enum class ShowType { ShowStart, ShowSelectEnable, ShowSelectUnenable, ShowThemeUnlock };

    // The start button shown; the select and unlock buttons hidden.
    explicit MiddleButtonsGroup(const engine::PartScope& group);
    ~MiddleButtonsGroup() override;

    // Picks the button for the hub view `hubState` (other views keep the one shown), ticks
    // the unlock button while it shows and keeps the start island's name.
    void Update(EduState hubState);
    // The select button's world position, where the tutorial points.
    glm::vec3 GetPosition() const;

    ShowType Shown() const { return m_showType; }

private:
    void OnLanguageChange() override { m_shownThemeId = -1; }
    void Apply(ShowType type);
    static ShowType TypeFor(EduState hubState, ShowType current);

    ShowType m_showType = ShowType::ShowStart;
    engine::Handle<engine::Transform> m_selectButtonTransform;
    engine::Handle<engine::GameObject> m_selectButtonObj;
    engine::Handle<engine::Button> m_selectButton;
    engine::Handle<engine::GameObject> m_startButtonObj;
    engine::Handle<engine::Label> m_startThemeNameLabel;
    std::unique_ptr<ThemeUnlockButton> m_themeUnlockButton;
    // The island whose name the start button shows, -1 before any or after a language change.
    int m_shownThemeId = -1;
};
