// The tutorial's free relive offer (layer 16): one button ("FreeReliveButton") that brings
// the queue back at no cost. The tutorial controller shows it whenever the queue is gone.
#pragma once

#include "ui/TweenedUiLayer.h"

class FreeReliveLayer final : public TweenedUiLayer {
public:
    using TweenedUiLayer::TweenedUiLayer;
};
