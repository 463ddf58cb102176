/*
 * Keeps the last drawn state in m_curState and compares it with Watched() on each Update, so label
 * and icon are rewritten only after a change. Draw takes the state without comparing, which gives
 * the first drawing even when the setting equals the initial false.
 */
#include "ui/SwitchButton.h"

#include "engine/widgets/PartBinder.h"
#include "engine/widgets/Sprite.h"
#include "frame/GlobalStringConst.h"
#include "ui/AutoCreateDynamicLabel.h"
#include "ui/ButtonParts.h"

SwitchButton::SwitchButton(const engine::PartScope& button)
    : m_buttonShowLabel(buttonparts::DynamicLabel(button, "Label")) {}

void SwitchButton::ShowText(UiStaticLabelTextType text) {
    buttonparts::ShowValue(m_buttonShowLabel, text);
}

OnOffSwitchButton::OnOffSwitchButton(const engine::PartScope& button)
    : SwitchButton(button), m_iconSprite(button.Require<engine::Sprite>("")) {}

void OnOffSwitchButton::Draw() {
    // Watched is pure virtual here, so this can run only once the subclass part exists, not from
    // this class's constructor.
    m_curState = Watched();
    Redraw();
}

void OnOffSwitchButton::Update() {
    if (Watched() != m_curState) {
        Draw();
    }
}

void OnOffSwitchButton::Redraw() {
    ShowText(m_curState ? UiStaticLabelTextType::Open : UiStaticLabelTextType::Close);
    if (engine::Sprite* icon = m_iconSprite.Get()) {
        // The name table holds the on icon at index 0 and the off icon at index 1, the reverse of
        // the bool's own value.
        icon->SetSpriteName(GlobalStringConst::SwitchButtonIconName[m_curState ? 0 : 1]);
    }
}
