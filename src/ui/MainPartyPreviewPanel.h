// The preview of the coming party: its number ("Title"), the sponsors it has ("SponsorCount"),
// the parties held out of twenty ("Counter/Label") and the sponsor coins it pays
// ("Coin/Label"), with the open and close buttons. Shown while a party is due.
#pragma once

#include "engine/core/Handle.h"
#include "frame/SpeedString.h"
#include "ui/MainPartyPanel.h"

namespace engine {
class Label;
}
class AutoCreateDynamicLabel;

class MainPartyPreviewPanel final : public MainPartyPanel {
public:
    // The counter goes up to this many parties.
    static constexpr int CounterGoal = 20;

    explicit MainPartyPreviewPanel(const engine::PartScope& panel);

private:
    void OnUpdate() override;

    engine::Handle<AutoCreateDynamicLabel> m_titleLabel;
    engine::Handle<AutoCreateDynamicLabel> m_adNumberLabel;
    engine::Handle<AutoCreateDynamicLabel> m_partyCounterLabel;
    engine::Handle<engine::Label> m_coinLabel;
    SpeedString m_coinText{12};
    int m_curPartyNumber = -1;
    int m_curShowAdNumber = -1;
    int m_curDayPartyNumber = -1;
};
