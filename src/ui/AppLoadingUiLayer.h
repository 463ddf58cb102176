// The application-loading splash (layer 0): its root is on from the start, the screen
// manager shows it once at the end of start-up, and it goes away when hidden.
#pragma once

#include "ui/UiLayer.h"

class AppLoadingUiLayer final : public UiLayer {
public:
    using UiLayer::UiLayer;
    // Counts as shown; the root is already on.
    void Show() override;
    void Hide() override;
};
