// The double-up offer (layer 12) after a run with scored missions: watch a video and the
// missions' coins are doubled. It shows the coins the doubling would bring. The run
// controller shows and hides it.
#pragma once

#include "engine/core/Handle.h"
#include "ui/TweenedUiLayer.h"

class AutoCreateDynamicLabel;

class DoubleupLayer final : public TweenedUiLayer {
public:
    // Binds the amount, the dynamic label "Amount".
    explicit DoubleupLayer(const UiLayerConfig& config);

private:
    // The amount: every scored mission's coins, doubled.
    void OnShow() override;

    engine::Handle<AutoCreateDynamicLabel> m_achieveDescribeLabel;
};
