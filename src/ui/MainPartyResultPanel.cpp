/*
 * Shows the result places with a countdown, and ends the result phase itself: when the time is up,
 * a tick moves the shared party state back to the preview. The party layer reads that state on its
 * next Update and then swaps the panels.
 */
#include "ui/MainPartyResultPanel.h"

#include "data/DataManager.h"
#include "data/PartyData.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/PartBinder.h"
#include "frame/context/EduStateManager.h"
#include "frame/context/GameContext.h"
#include "ui/AutoCreateDynamicLabel.h"

#include <cstdint>

MainPartyResultPanel::MainPartyResultPanel(const engine::PartScope& panel)
    : MainPartyPanel(panel), m_characterPanels{PartyResultCharacterPanel(panel.At("Place0")),
                                               PartyResultCharacterPanel(panel.At("Place1")),
                                               PartyResultCharacterPanel(panel.At("Place2"))} {
    if (const AutoCreateDynamicLabel* countDown = panel.Require<AutoCreateDynamicLabel>("CountDown")) {
        // The countdown is built on the label's object and stays empty when the label is missing,
        // so OnUpdate has to test it.
        m_countDownLabel.emplace(countDown->GetGameObject());
    }
}

void MainPartyResultPanel::OnUpdate() {
    const PartyData& party = *DataManager::Instance()->GetPartyData();
    std::int64_t left = party.GetPartyLastTime();
    if (left <= 0) {
        GameContext::Current().Get<EduStateManager>().PartyState = PartyState::Preview;
        // Time already past is shown as zero, not as a negative number.
        left = 0;
    }
    if (m_countDownLabel) {
        m_countDownLabel->Update(left);
    }
    for (int place = 0; place < static_cast<int>(m_characterPanels.size()); ++place) {
        m_characterPanels[static_cast<std::size_t>(place)].Update(party.GetCharacterIdByIndex(place));
    }
}
