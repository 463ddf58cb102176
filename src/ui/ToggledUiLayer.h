// The base of the layers that switch their root on and off at once when shown and
// hidden (the loading screen, the dim background); showing a shown layer or hiding a
// hidden one does nothing.
#pragma once

#include "ui/UiLayer.h"

class ToggledUiLayer : public UiLayer {
public:
    using UiLayer::UiLayer;
    void Show() override;
    void Hide() override;
};
