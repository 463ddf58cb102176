/*
 * Maps the hub state to one of two buttons and swaps them only when the choice changes. The
 * constructor sets both objects to match the initial ShowParty, so Update can rely on the
 * remembered type from the first tick.
 */
#include "ui/LeftButtonGroup.h"

#include "engine/core/GameObject.h"
#include "engine/widgets/PartBinder.h"
#include "ui/ButtonParts.h"

using buttonparts::SetShown;

LeftButtonGroup::LeftButtonGroup(const engine::PartScope& group)
    : m_partyButtonObj(group.Require<engine::GameObject>("PartyButton")),
      m_shareButtonObj(group.Require<engine::GameObject>("ShareButton")),
      m_partyButton(group.At("PartyButton")) {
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
    // Ticked even while the share button is shown, so the party button is up to date when it comes
    // back.
    m_partyButton.Update();
}
