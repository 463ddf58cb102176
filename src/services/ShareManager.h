// The pictures the game shares: the screen area where the share pause shows a newly caught
// character. The run's and the tutorial's share pauses capture it once the frame is drawn
// and hand it to GameService::ShareImage. The share pause screen lends its poster here, so
// that a catch has it redrawn before the pause shows.
#pragma once

#include "engine/render/RenderTarget.h"

#include <cstdint>
#include <functional>
#include <vector>

class ShareManager {
public:
    // The character area of a screen of that size (x and y from the bottom-left corner):
    // 800 x 1400 of a 1920-high canvas, centred, 160 up from the middle's lower edge, and
    // cut to the screen where a narrow screen cannot hold it.
    static engine::PixelRect CharacterCaptureRect(int screenWidth, int screenHeight);
    // That area of the last drawn frame as PNG bytes; empty when nothing could be read.
    static std::vector<std::uint8_t> CaptureCharacterCamera();

    // Redraws the share pause's poster for a character type; nothing before a screen lent it.
    using CharacterTexture = std::function<void(int characterTypeId)>;
    static void SetCharacterTexture(CharacterTexture redraw);
    static void UpdateCharacterTexture(int characterTypeId);
};
