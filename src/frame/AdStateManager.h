// The ad state shared by the hub and the run: whether the welfare offer is shown and
// whether the player chose the ad relive in the current game-over.
#pragma once

class AdStateManager {
public:
    bool ShowWelFareLayer = false;
    bool WatchAdRelive = false;
};
