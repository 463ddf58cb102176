/*
 * Fills the preview of the next party from the party data and the popularity level. The title, the
 * sponsor count and the counter are rewritten only when their value differs from the last one
 * shown, which starts at -1; the coin text is rebuilt on every tick.
 */
#include "ui/MainPartyPreviewPanel.h"

#include "data/DataManager.h"
#include "data/PartyData.h"
#include "data/PopularityData.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/PartBinder.h"
#include "ui/AutoCreateDynamicLabel.h"
#include "ui/ButtonParts.h"

#include <algorithm>

MainPartyPreviewPanel::MainPartyPreviewPanel(const engine::PartScope& panel)
    : MainPartyPanel(panel), m_titleLabel(buttonparts::DynamicLabel(panel, "Title")),
      m_adNumberLabel(buttonparts::DynamicLabel(panel, "SponsorCount")),
      m_partyCounterLabel(buttonparts::DynamicLabel(panel, "Counter/Label")),
      m_coinLabel(panel.Require<engine::Label>("Coin/Label")) {}

void MainPartyPreviewPanel::OnUpdate() {
    const PartyData& party = *DataManager::Instance()->GetPartyData();
    const int level = DataManager::Instance()->GetPopularityData()->PopularityLevel();
    // The party being announced is not yet counted, hence the one added: after 4 parties the title
    // shows 5.
    if (const int coming = party.GetPartyNumber() + 1; coming != m_curPartyNumber) {
        m_curPartyNumber = coming;
        buttonparts::ShowValue(m_titleLabel, coming);
    }
    if (const int sponsors = party.GetAllUnlockAdElementNumber(level); sponsors != m_curShowAdNumber) {
        m_curShowAdNumber = sponsors;
        buttonparts::ShowValue(m_adNumberLabel, sponsors);
    }
    // Counts the coming party too and stops at the goal: 0 parties held give 1, 7 give 8, and 19
    // or more give 20.
    if (const int held = std::min(party.GetPartyNumber(), CounterGoal - 1) + 1; held != m_curDayPartyNumber) {
        m_curDayPartyNumber = held;
        if (AutoCreateDynamicLabel* counter = m_partyCounterLabel.Get()) {
            UiDynamicLabel& text = counter->AutoCreateUiLabel();
            // Slot 0 takes the count and slot 1 the goal; the text is updated once, after both are
            // set.
            text.UpdateDynamicLabel(0, held);
            text.UpdateDynamicLabel(1, CounterGoal);
            text.Update();
        }
    }
    // The buffer is reused between ticks, so it is emptied before the sign and the amount are
    // appended.
    m_coinText.Clear();
    m_coinText.Append("+");
    m_coinText.Append(party.GetAllAdAchieve(level));
    if (engine::Label* coins = m_coinLabel.Get()) {
        coins->SetText(m_coinText.GetString());
    }
}
