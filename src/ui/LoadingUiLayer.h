// The loading screen (layer 1) that covers the switches between the hub, the run and
// the tutorial; shown and hidden by the scene controllers. While it shows, its text
// ("TipText") rolls through the tips of the text bank; the tip's box ("TipPanel") shows only
// while there is a tip in it.
#pragma once

#include "ui/TipLabel.h"
#include "ui/ToggledUiLayer.h"

#include <memory>

class LoadingUiLayer final : public ToggledUiLayer {
public:
    // Binds the tip text and its box and wraps the text's label.
    explicit LoadingUiLayer(const UiLayerConfig& config);
    ~LoadingUiLayer() override;

    // Switches the root on and starts the tips afresh.
    void Show() override;
    // While shown, a new tip every four seconds, and the box on while a tip shows.
    void Update() override;

    TipLabel* Tip() const { return m_tipLabel.get(); }

private:
    // Lays every tip out once, so that rolling them later neither grows the text nor
    // meets a new glyph.
    void WarmTips();
    // The box (when the layout has one) on exactly while the tip has text.
    void FitTipPanel();

    std::unique_ptr<TipLabel> m_tipLabel;
    engine::GameObject* m_tipPanel = nullptr;
};
