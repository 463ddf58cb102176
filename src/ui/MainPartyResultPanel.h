// The result of the last party: the time to the next one ("CountDown") and the three
// finishers in their order ("Place0".."Place2"), with the button that leaves the party.
// When the next party is due it turns the party view to its preview.
#pragma once

#include "ui/MainPartyPanel.h"
#include "ui/PartyResultCharacterPanel.h"
#include "ui/TimeCountDownLabel.h"

#include <array>
#include <optional>

class MainPartyResultPanel final : public MainPartyPanel {
public:
    explicit MainPartyResultPanel(const engine::PartScope& panel);

private:
    void OnUpdate() override;

    std::optional<TimeCountDownLabel> m_countDownLabel;
    std::array<PartyResultCharacterPanel, 3> m_characterPanels;
};
