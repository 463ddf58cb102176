// The left button group of the hub screen's bottom bar: the party button ("PartyButton")
// in the whole-hub and island views, the share button ("ShareButton") in the character
// views; the party button counts down to the next party (see PartyButton). The hub screen
// builds the group and ticks it with the hub view.
#pragma once

#include "engine/core/Handle.h"
#include "frame/types/EduState.h"
#include "ui/PartyButton.h"

namespace engine {
class GameObject;
class PartScope;
} // namespace engine

class LeftButtonGroup {
public:
    enum class ShowType { ShowParty, ShowShare };

    // The party button shown, the share button hidden.
    explicit LeftButtonGroup(const engine::PartScope& group);
    // Picks the button of the hub view `hubState`; the other views keep the one shown. The
    // party button then follows the count-down.
    void Update(EduState hubState);
    ShowType Shown() const { return m_showType; }
    const PartyButton& Party() const { return m_partyButton; }

private:
    ShowType m_showType = ShowType::ShowParty;
    engine::Handle<engine::GameObject> m_partyButtonObj;
    engine::Handle<engine::GameObject> m_shareButtonObj;
    PartyButton m_partyButton;
};
