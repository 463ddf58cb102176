// The special-box offer (layer 13) after a run that shot the special character: watch a
// video to open the box. It shows the coins and popularity the box holds, rolled when it
// shows; the run controller pays those same amounts after the video.
#pragma once

#include "engine/core/Handle.h"
#include "ui/TweenedUiLayer.h"

class AutoCreateDynamicLabel;

class OpenBoxUiLayer final : public TweenedUiLayer {
public:
    // Binds the coins ("CoinItem/Amount") and the popularity ("PopularityItem/Amount").
    explicit OpenBoxUiLayer(const UiLayerConfig& config);

private:
    // Rolls both amounts and shows them.
    void OnShow() override;

    engine::Handle<AutoCreateDynamicLabel> m_item1;
    engine::Handle<AutoCreateDynamicLabel> m_item2;
};
