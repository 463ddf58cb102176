// The ad state shared by the hub and the run: whether the welfare offer is shown, whether
// the player chose the ad relive in the current game-over, and the timed gift's clock.
#pragma once

#include <cstdint>

class AdStateManager {
public:
    void Init();
    // Stamps the gift as handed out now and saves the game-flag record.
    void UpdateGiftTime();
    // Ticks until the next gift; zero or less means it is there.
    std::int64_t GetCanGiftLastTime() const;
    bool CanShowGiftButton() const { return !ShowWelFareLayer; }

    bool ShowWelFareLayer = false;
    bool WatchAdRelive = false;
};
