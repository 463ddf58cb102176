// The base of scene controllers that listen on the bus (the run and hub controllers,
// the theme-change controller, ...): a scene component with a one-per-message booking.
#pragma once

#include "frame/observers/BookedBehaviour.h"

class MonoBehaviorObserver : public BookedBehaviour {
protected:
    MonoBehaviorObserver() = default;
};
