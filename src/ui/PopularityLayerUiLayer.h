// The popularity pop-up of the hub (layer 5): a page of fixed texts on how popularity is
// earned, with its close button. The hub controller shows and hides it.
#pragma once

#include "ui/TweenedUiLayer.h"

class PopularityLayerUiLayer final : public TweenedUiLayer {
public:
    using TweenedUiLayer::TweenedUiLayer;
};
