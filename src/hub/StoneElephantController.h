// Receives the animation events of the hub's stone elephant: "ShowLoadding" asks the hub
// controller for the loading screen, "EnsureToRunGame" for the run. The elephant's
// animator calls them by name.
#pragma once

#include "engine/core/Behaviour.h"

class StoneElephantController final : public engine::Behaviour {
public:
    void ShowLoadding();
    void EnsureToRunGame();
};
