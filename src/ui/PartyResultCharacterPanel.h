// A row of the party's result: the contestant that finished in one place (its "Head" and
// "Name") and its button ("BuyButton", kept disabled) whose label ("BuyButton/Label") reads
// "Owned" for a found animal and "New Friend!" otherwise.
#pragma once

#include "engine/core/Handle.h"
#include "ui/PartyCharacterLook.h"

namespace engine {
class Button;
class PartScope;
} // namespace engine
class AutoCreateDynamicLabel;
class UiButtonEvent;

class PartyResultButton {
public:
    // Reads "New Friend!", disabled.
    explicit PartyResultButton(const engine::PartScope& button);
    void Update(int newCharacterId);

private:
    engine::Handle<engine::Button> m_buyButton;
    engine::Handle<UiButtonEvent> m_butButtonEvent;
    engine::Handle<AutoCreateDynamicLabel> m_ownLabel;
    bool m_showCharacterFinded = false;
};

class PartyResultCharacterPanel {
public:
    explicit PartyResultCharacterPanel(const engine::PartScope& row);
    // Shows character `newId` (a negative id keeps the one shown) and ticks the button.
    void Update(int newId);

private:
    PartyCharacterLook m_look;
    PartyResultButton m_button;
};
