// A finger on the hidden window of the screenshot tests: a drag from one screen point to
// another in even steps, delivered as the window system's touch events, so the screens'
// hit test and scrolled lists take it as a player's swipe.
#pragma once

#include "support/ScreenshotHarness.h"

#include <glm/vec2.hpp>

// Puts a finger down at `from` (pixels from the bottom-left), moves it to `to` over `steps`
// frames and lifts it there; steps one frame more.
void DragWindow(ScreenshotHarness& shots, glm::vec2 from, glm::vec2 to, int steps);
