// The drag-to-steer input's per-run values: the touch flags of this and the last frame and
// the swipe bookkeeping. InputManager owns one and starts it afresh whenever play starts.
#pragma once

#include "run/input/SwipeType.h"

#include <glm/vec2.hpp>

struct InputState {
    void Init() {
        CurType = 0;
        LastFrameTouch = false;
        CurFrameTouch = false;
        CurSwipeType = SwipeType::Stop;
        LastFrameChangeValue = 0.0f;
        ChangeValueTime = 0.0f;
        KeepChangeValueTime = 0.0f;
        StartFrameSwipePosition = glm::vec2(-1.0f);
    }

    SwipeType CurSwipeType = SwipeType::Stop;
    bool LastFrameTouch = false;
    bool CurFrameTouch = false;
    int CurType = 0;
    glm::vec2 StartFrameSwipePosition{-1.0f};
    float LastFrameChangeValue = 0.0f;
    float ChangeValueTime = 0.0f;
    float KeepChangeValueTime = 0.0f;
    glm::vec2 TouchPosition{0.0f};
};
