// The loading screen (layer 1) that covers the switches between the hub, the run and
// the tutorial; shown and hidden by the scene controllers. While it shows, its text
// ("TipText") rolls through the tips of the text bank.
#pragma once

#include "ui/TipLabel.h"
#include "ui/ToggledUiLayer.h"

#include <memory>

class LoadingUiLayer final : public ToggledUiLayer {
public:
    // Binds the tip text and wraps its label.
    explicit LoadingUiLayer(const UiLayerConfig& config);
    ~LoadingUiLayer() override;

    // Switches the root on and starts the tips afresh.
    void Show() override;
    // While shown, a new tip every four seconds.
    void Update() override;

    TipLabel* Tip() const { return m_tipLabel.get(); }

private:
    // Lays every tip out once, so that rolling them later neither grows the text nor
    // meets a new glyph.
    void WarmTips();

    std::unique_ptr<TipLabel> m_tipLabel;
};
