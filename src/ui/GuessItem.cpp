/*
 * Feeds one bet row on each tick: the look takes the contestant's id, and the button compares the
 * party's guess price with the coin balance to decide whether it can be pressed.
 */
#include "ui/GuessItem.h"

#include "data/DataManager.h"
#include "data/PartyData.h"
#include "data/RecordData.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/PartBinder.h"
#include "ui/ButtonParts.h"

GuessButton::GuessButton(const engine::PartScope& button)
    : m_button(button.Require<engine::Button>("")), m_priceLabel(buttonparts::DynamicLabel(button, "Price")) {
}

// A balance equal to the price is not enough.
void GuessButton::Update() {
    const int price = DataManager::Instance()->GetPartyData()->GetGuessPrice();
    // With a price of 100, a balance of 100 disables the button and 101 enables it.
    const bool enabled = price < DataManager::Instance()->GetRecordData()->GlobalCoinNum();
    // The flag starts as true, so the first tick writes to the button only when the coins fall
    // short.
    if (enabled != m_isEnabled) {
        m_isEnabled = enabled;
        if (engine::Button* button = m_button.Get()) {
            button->SetEnabled(enabled);
        }
    }
    buttonparts::ShowValue(m_priceLabel, price);
}

GuessItem::GuessItem(const engine::PartScope& row)
    : m_look(row, "Head", "Name"), m_guessButton(row.At("GuessButton")) {}

void GuessItem::Update(int showId) {
    m_look.Show(showId);
    m_guessButton.Update();
}
