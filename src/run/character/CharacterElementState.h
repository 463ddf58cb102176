// The run state of one character element: its protections, where the queue or its AI
// puts it, its animation state and who moves it. The element resets it when it is made
// or handed out again; the queue writes the placement of members each frame.
#pragma once

#include "run/character/CharacterElementTempRecord.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

enum class CharacterAnimatorState { Idle, Particular, Run, Dead };

// GameControlState: placed by the queue; EngineControlState: moved by physics after a
// violent death; AiControlState: moved by its AI.
enum class CharacterContainerState { GameControlState, EngineControlState, AiControlState };

class CharacterElementState {
public:
    explicit CharacterElementState(int characterId) : CharacterTypeId(characterId), Record(characterId) {}

    void Init();

    int CharacterTypeId;
    CharacterElementTempRecord Record;
    bool GodTime = false;
    bool BigTime = false;
    bool ImmuneWaterTime = false;
    bool RockTime = false;
    glm::vec3 CurScale{1.0f};
    glm::vec3 CurPosition{0.0f, -100.0f, 0.0f};
    glm::quat CurRotation{1.0f, 0.0f, 0.0f, 0.0f};
    float CurSpeedScale = 1.0f;
    float CurAnimatorSpeed = 1.0f;
    CharacterAnimatorState CurCharacterAnimatorState = CharacterAnimatorState::Idle;
    CharacterContainerState ControlState = CharacterContainerState::GameControlState;
    bool IgnoreCollider = false;
    bool ShowTrail = false;
};
