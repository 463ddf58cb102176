// One finger on the screen as the game reads it for a frame: its id, where it is in
// pixels from the bottom-left corner, how far it moved this frame and its phase.
// Input builds these from the backend's events; scripts read them through Input.
#pragma once

#include <glm/vec2.hpp>

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int FingerId = 0;
    glm::vec2 Position{0.0f};
    glm::vec2 DeltaPosition{0.0f};
    TouchPhase Phase = TouchPhase::Began;
};

} // namespace engine
