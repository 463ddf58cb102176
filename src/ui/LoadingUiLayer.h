// The loading screen (layer 1) that covers the switches between the hub, the run and
// the tutorial; shown and hidden by the scene controllers.
#pragma once

#include "ui/ToggledUiLayer.h"

class LoadingUiLayer final : public ToggledUiLayer {
public:
    using ToggledUiLayer::ToggledUiLayer;
};
