// The shared dim background behind the pop-up screens (layer 11). The screen manager
// shows it after a pop layer that is shown and hides it after any pop layer is hidden:
// one flag, not a count.
#pragma once

#include "ui/ToggledUiLayer.h"

class PopBgUiLayer final : public ToggledUiLayer {
public:
    // Starts hidden, its root switched off.
    explicit PopBgUiLayer(const UiLayerConfig& config);
};
