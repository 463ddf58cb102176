#include "ui/LeftButtonGroup.h"

#include "engine/core/GameObject.h"
#include "ui/ButtonParts.h"

using buttonparts::ChildOf;
using buttonparts::SetShown;

LeftButtonGroup::LeftButtonGroup(engine::GameObject& groupObject)
    : m_partyButtonObj(ChildOf(&groupObject, 0)), m_shareButtonObj(ChildOf(&groupObject, 1)) {
    SetShown(m_partyButtonObj, true);
    SetShown(m_shareButtonObj, false);
}

void LeftButtonGroup::Update(EduState hubState) {
    ShowType type = m_showType;
    switch (hubState) {
    case EduState::Level0:
    case EduState::Level1:
        type = ShowType::ShowParty;
        break;
    case EduState::Level2:
    case EduState::TutorialLevel2:
        type = ShowType::ShowShare;
        break;
    default:
        break;
    }
    if (type != m_showType) {
        m_showType = type;
        SetShown(m_partyButtonObj, type == ShowType::ShowParty);
        SetShown(m_shareButtonObj, type == ShowType::ShowShare);
    }
}
