/*
 * Turns a drag in bottom-left pixels into queued SDL finger events and steps the harness after
 * each, so that the press, each move and the lift get a frame of their own.
 */
#include "support/WindowFinger.h"

#include <SDL.h>

namespace {

constexpr SDL_TouchID WindowTouch = 1;

void PushFinger(Uint32 type, glm::vec2 screen) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.touchId = WindowTouch;
    event.tfinger.fingerId = 0;
    event.tfinger.x = screen.x / static_cast<float>(ScreenshotHarness::Width);
    // SDL measures y from the top, so a point at height 0 goes out as 1.0.
    event.tfinger.y = 1.0f - screen.y / static_cast<float>(ScreenshotHarness::Height);
    event.tfinger.pressure = 1.0f;
    SDL_PushEvent(&event);
}

} // namespace

void DragWindow(ScreenshotHarness& shots, glm::vec2 from, glm::vec2 to, int steps) {
    PushFinger(SDL_FINGERDOWN, from);
    shots.Step();
    for (int step = 1; step <= steps; ++step) {
        PushFinger(SDL_FINGERMOTION,
                   from + (to - from) * (static_cast<float>(step) / static_cast<float>(steps)));
        shots.Step();
    }
    PushFinger(SDL_FINGERUP, to);
    shots.Step();
}
