// The sponsor panel of a party about to start: the party's number ("Title"), a row per open
// sponsor rank ("Sponsors/Sponsor1".."Sponsor5"), the advert sponsor ("SpecialSponsor",
// only while its advert is ready), the total ("Total/Label") and the start button. The card
// ("Bg") grows with the open ranks and the parts marked to follow it move with its edge.
#pragma once

#include "ui/MainPartyPanel.h"
#include "ui/PartyAdElements.h"

#include <array>
#include <vector>

namespace engine {
class Sprite;
}
class AutoOffset;

class MainPartyAdPanel final : public MainPartyPanel {
public:
    static constexpr float RowHeight = 180.0f;
    static constexpr float BaseHeight = 612.0f;

    explicit MainPartyAdPanel(const engine::PartScope& panel);

    // Sizes the card for the open ranks and shows the advert row while its advert is ready.
    void Show() override;

private:
    void OnUpdate() override;

    engine::Handle<engine::Sprite> m_bgSprite;
    engine::Handle<AutoCreateDynamicLabel> m_titleLabel;
    engine::Handle<AutoCreateDynamicLabel> m_totalLabel;
    engine::Handle<engine::GameObject> m_specialObj;
    std::array<AdElement, 5> m_adElements;
    SpecialAdElement m_specialAdElement;
    std::vector<engine::Handle<AutoOffset>> m_offsetArray;
    int m_curPartyNumber = -1;
    int m_curShowAchieve = -1;
};
