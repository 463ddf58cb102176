/*
 * Puts a state back to its starting values for a new use, parked at y -100 with no protection,
 * while CharacterTypeId stays.
 */
#include "run/character/CharacterElementState.h"

void CharacterElementState::Init() {
    // A negative type id draws a new random character here.
    Record = CharacterElementTempRecord(CharacterTypeId);
    CurCharacterAnimatorState = CharacterAnimatorState::Idle;
    ControlState = CharacterContainerState::GameControlState;
    GodTime = false;
    BigTime = false;
    ImmuneWaterTime = false;
    RockTime = false;
    CurSpeedScale = 1.0f;
    CurAnimatorSpeed = 1.0f;
    CurScale = glm::vec3(1.0f);
    CurPosition = glm::vec3(0.0f, -100.0f, 0.0f);
    CurRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    IgnoreCollider = false;
    ShowTrail = false;
}
