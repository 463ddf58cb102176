// The left button group of the hub screen's bottom bar: the party button ("PartyButton")
// in the whole-hub and island views, the share button ("ShareButton") in the character
// views. A party button with its looks ("PartyButton/Unlocked", see PartyButton) is built
// as the party's count-down and ticked with the group. The hub screen builds the group and
// ticks it with the hub view.
#pragma once

#include "engine/core/Handle.h"
#include "frame/types/EduState.h"
#include "ui/PartyButton.h"

#include <optional>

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
    // The party button's count-down; none for a party button without its looks.
    const PartyButton* Party() const { return m_partyButton ? &*m_partyButton : nullptr; }

private:
    ShowType m_showType = ShowType::ShowParty;
    engine::Handle<engine::GameObject> m_partyButtonObj;
    engine::Handle<engine::GameObject> m_shareButtonObj;
    std::optional<PartyButton> m_partyButton;
};
