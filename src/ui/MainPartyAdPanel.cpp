/*
 * Fits the sponsor card to the number of open ranks when it is shown, then refreshes its numbers
 * on each tick. The sizing happens only in Show, from the popularity level at that moment, while
 * OnUpdate keeps the rows and totals current. The base class's Show comes last and runs the first
 * tick.
 */
#include "ui/MainPartyAdPanel.h"

#include "data/DataManager.h"
#include "data/PartyData.h"
#include "data/PopularityData.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/PartBinder.h"
#include "engine/widgets/Sprite.h"
#include "services/AdManager.h"
#include "ui/AutoOffset.h"
#include "ui/ButtonParts.h"

#include <glm/vec3.hpp>

MainPartyAdPanel::MainPartyAdPanel(const engine::PartScope& panel)
    : MainPartyPanel(panel), m_bgSprite(panel.Require<engine::Sprite>("Bg")),
      m_titleLabel(buttonparts::DynamicLabel(panel, "Title")),
      m_totalLabel(buttonparts::DynamicLabel(panel, "Total/Label")),
      m_specialObj(panel.Require<engine::GameObject>("SpecialSponsor")),
      m_adElements{AdElement(panel.At("Sponsors/Sponsor1")), AdElement(panel.At("Sponsors/Sponsor2")),
                   AdElement(panel.At("Sponsors/Sponsor3")), AdElement(panel.At("Sponsors/Sponsor4")),
                   AdElement(panel.At("Sponsors/Sponsor5"))},
      m_specialAdElement(panel.At("SpecialSponsor")) {
    if (engine::GameObject* object = panel.Object()) {
        std::vector<AutoOffset*> offsets;
        object->GetComponentsInChildren(offsets, true);
        for (AutoOffset* offset : offsets) {
            // The followers are collected once and kept as handles, so each is checked again
            // before it is moved.
            m_offsetArray.emplace_back(offset);
        }
    }
}

void MainPartyAdPanel::Show() {
    // The party layer calls Show every frame for the current state; this check keeps the sizing to
    // once per showing.
    if (m_show) {
        return;
    }
    buttonparts::SetShown(m_specialObj, AdManager::HasCacheAd(AdPoint::Sponsor));
    const int ranks = DataManager::Instance()->GetPartyData()->GetAdElementUnlockNumber(
        DataManager::Instance()->GetPopularityData()->PopularityLevel());
    if (engine::Sprite* bg = m_bgSprite.Get()) {
        // With 3 open ranks the card is 3 * 180 + 612 = 1152 high.
        bg->SetHeight(static_cast<float>(ranks) * RowHeight + BaseHeight);
    }
    // Half the height of the rows beyond the first: 3 ranks give 2 * 180 / 2 = 180, and 1 rank
    // gives 0, the position the layout was made for.
    const glm::vec3 offset(0.0f, static_cast<float>(ranks - 1) * RowHeight / 2.0f, 0.0f);
    for (const engine::Handle<AutoOffset>& handle : m_offsetArray) {
        if (AutoOffset* autoOffset = handle.Get()) {
            autoOffset->Offset(offset);
        }
    }
    MainPartyPanel::Show();
}

void MainPartyAdPanel::OnUpdate() {
    const PartyData& party = *DataManager::Instance()->GetPartyData();
    // The shown number starts at -1, so a party number of 0 or more is written on the first tick
    // and later only when it changes.
    if (party.GetPartyNumber() != m_curPartyNumber) {
        m_curPartyNumber = party.GetPartyNumber();
        buttonparts::ShowValue(m_titleLabel, m_curPartyNumber);
    }
    for (int rank = 1; rank <= static_cast<int>(m_adElements.size()); ++rank) {
        // Ranks count from 1 and the array from 0.
        m_adElements[static_cast<std::size_t>(rank - 1)].Update(rank);
    }
    m_specialAdElement.Update();
    const int total = party.GetAllAdAchieve(DataManager::Instance()->GetPopularityData()->PopularityLevel());
    if (total != m_curShowAchieve) {
        m_curShowAchieve = total;
        buttonparts::ShowValue(m_totalLabel, total);
    }
}
