// The fill of a hub bar (popularity, vending output and store) sliding towards its target by
// at most a twentieth of the bar a frame, so that a bar goes from empty to full in 20 frames.
// The bars own one each and step it once per frame.
#pragma once

#include <algorithm>

struct SlidingFill {
    static constexpr float MaxStepPerFrame = 0.05f;

    float Current = 0.0f;
    float Target = 0.0f;

    // One frame's slide, never past the target; whether the fill moved.
    bool Step() {
        if (Current == Target) {
            return false;
        }
        Current = Target > Current ? std::min(Current + MaxStepPerFrame, Target)
                                   : std::max(Current - MaxStepPerFrame, Target);
        return true;
    }
};
