#include "ui/SwitchButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "frame/GlobalStringConst.h"
#include "frame/types/UiStaticLabelTextType.h"
#include "services/LocalizationManager.h"

SwitchButton::SwitchButton(engine::GameObject& buttonObject) {
    const auto& children = buttonObject.GetTransform().Children();
    if (!children.empty()) {
        m_buttonShowLabel = children[0]->GetGameObject()->GetComponent<engine::Label>();
    }
}

void SwitchButton::ShowText(UiStaticLabelTextType text) {
    if (engine::Label* label = m_buttonShowLabel.Get()) {
        label->SetText(LocalizationManager::Instance()->CurTextBank().GetStaticLabelText(text));
    }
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
