#include "ui/SwitchButton.h"

#include "engine/core/GameObject.h"
#include "engine/widgets/Sprite.h"
#include "frame/GlobalStringConst.h"
#include "ui/AutoCreateDynamicLabel.h"
#include "ui/ButtonParts.h"

SwitchButton::SwitchButton(engine::GameObject& buttonObject)
    : m_buttonShowLabel(buttonparts::DynamicLabelOn(buttonparts::ChildOf(&buttonObject, 0))) {}

void SwitchButton::ShowText(UiStaticLabelTextType text) {
    buttonparts::ShowValue(m_buttonShowLabel, text);
}

OnOffSwitchButton::OnOffSwitchButton(engine::GameObject& buttonObject)
    : SwitchButton(buttonObject), m_iconSprite(buttonObject.GetComponent<engine::Sprite>()) {}

void OnOffSwitchButton::Draw() {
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
        icon->SetSpriteName(GlobalStringConst::SwitchButtonIconName[m_curState ? 0 : 1]);
    }
}
