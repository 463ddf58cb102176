// A row of the party's bet panel: the contestant of one start place (its "Head" and "Name")
// and its bet button ("GuessButton", whose state is the start place, with its price on
// "GuessButton/Price"), which can be pressed only with more coins than the price.
#pragma once

#include "engine/core/Handle.h"
#include "ui/PartyCharacterLook.h"

namespace engine {
class Button;
class PartScope;
} // namespace engine
class AutoCreateDynamicLabel;

class GuessButton {
public:
    explicit GuessButton(const engine::PartScope& button);
    void Update();

private:
    engine::Handle<engine::Button> m_button;
    engine::Handle<AutoCreateDynamicLabel> m_priceLabel;
    bool m_isEnabled = true;
};

class GuessItem {
public:
    explicit GuessItem(const engine::PartScope& row);
    // Shows contestant `showId` (a negative id keeps the one shown), then ticks the button.
    void Update(int showId);

private:
    PartyCharacterLook m_look;
    GuessButton m_guessButton;
};
