// The run's base display (layer 18): the player's coins rolling towards the real count
// (the label "CoinLabel") and the metres run ("DistanceLabel"). The run and tutorial
// controllers show it at the start of play and after a relive; every show starts afresh.
#pragma once

#include "ui/AutoChangeNumberLabel.h"
#include "ui/ToggledUiLayer.h"

#include <memory>

class UiDynamicLabel;

class GameBaseUiLayer final : public ToggledUiLayer {
public:
    static constexpr int CoinMaxLength = 10;

    // Binds the coin label and the distance label (an AutoCreateDynamicLabel with one
    // number slot).
    explicit GameBaseUiLayer(const UiLayerConfig& config);
    ~GameBaseUiLayer() override;

    // Switches on with the coins shown at once and the distance at 0.
    void Show() override;
    void Update() override;

    const AutoChangeNumberLabel& CoinLabel() const { return *m_coinLabel; }

private:
    std::unique_ptr<AutoChangeNumberLabel> m_coinLabel;
    UiDynamicLabel* m_scoreLabel = nullptr;
};
