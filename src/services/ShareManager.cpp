/*
 * Works out the character's area in pixels for a capture, and keeps the lent redraw function in
 * the current game context, where an update finds it.
 */
#include "services/ShareManager.h"

#include "engine/platform/Screen.h"
#include "frame/Util.h"
#include "frame/context/GameContext.h"

#include <algorithm>
#include <cmath>

namespace {

// Starts empty, which UpdateCharacterTexture takes as nothing to redraw.
struct PosterSlot {
    ShareManager::CharacterTexture Redraw;
};

} // namespace

engine::PixelRect ShareManager::CharacterCaptureRect(int screenWidth, int screenHeight) {
    // Everything scales with the height alone. At 1080 x 1920 the scale is 1, x is 140 and y is
    // 180 + 160 = 340, so the area ends at 940 and 1740.
    const double a = screenHeight / 1920.0;
    const double width = 800.0 * a;
    const double height = 1400.0 * a;
    const double x = (screenWidth - width) / 2.0;
    const double y = (screenHeight - 1560.0 * a) / 2.0 + 160.0 * a;
    // Edges are cut before the size is taken: on a 600 x 1920 screen, −100 and 700 become 0 and
    // 600.
    const int left = std::clamp(static_cast<int>(std::lround(x)), 0, screenWidth);
    const int bottom = std::clamp(static_cast<int>(std::lround(y)), 0, screenHeight);
    const int right = std::clamp(static_cast<int>(std::lround(x + width)), 0, screenWidth);
    const int top = std::clamp(static_cast<int>(std::lround(y + height)), 0, screenHeight);
    return {left, bottom, right - left, top - bottom};
}

std::vector<std::uint8_t> ShareManager::CaptureCharacterCamera() {
    return Util::CaptureScreenshot(CharacterCaptureRect(engine::Screen::Width(), engine::Screen::Height()));
}

void ShareManager::SetCharacterTexture(CharacterTexture redraw) {
    GameContext::Current().Get<PosterSlot>().Redraw = std::move(redraw);
}

void ShareManager::UpdateCharacterTexture(int characterTypeId) {
    if (const CharacterTexture& redraw = GameContext::Current().Get<PosterSlot>().Redraw) {
        redraw(characterTypeId);
    }
}
