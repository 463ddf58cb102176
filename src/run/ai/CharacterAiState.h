// The working values of one character AI: its type and state, the dodge, the yaw, the
// scale change, the speed relative to the leader, the item drops and the hits it can
// still take. The AI owns one and keeps it from one showing to the next.
#pragma once

#include "run/ai/AiState.h"

struct CharacterAiState {
    ::AiType AiType = ::AiType::Static;
    ::AiState AiState = ::AiState::Hide;
    AiCrazyState CrazyState = AiCrazyState::Normal;

    // Seconds left running ahead.
    float CharacterCrazyTime = 0.0f;
    // The wait before a dodge starts, and the sideways distance from the leader that ends it.
    float CharacterAvoidWaitTime = 0.0f;
    float CharacterAvoidOffset = 0.0f;

    float ChangeRotationUnitTime = 2.0f;
    float ChangeRotationLastTime = 0.0f;

    float PlaceSpecialItemUnitTime = 0.1f;
    float PlaceSpecialItemLastTime = 0.0f;

    // Yaw in degrees and its turn rate in degrees per second.
    float TargetRotationY = 0.0f;
    float CurRotationY = 0.0f;
    float RotationYSpeed = 50.0f;

    float TargetScale = 1.0f;
    float CurScale = 1.0f;
    float MaxScaleSpeed = 4.0f;
    float CurScaleSpeed = 0.0f;
    float CurGlobalScaleTime = 0.0f;
    float CurLastScaleTime = 0.0f;

    // Speed as a share of the leader's, and how fast the share changes.
    float TargetSpeedScale = 0.0f;
    float CurSpeedScale = 0.0f;
    float SpeedScaleSpeed = 0.055f;

    // Bullet hits it takes before it is shot down.
    int MaxCrazeLevel = 0;
    int CurCrazeLevel = 0;

    float NormalSpeed = 58.0f;
};
