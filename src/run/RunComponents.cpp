/*
 * Maps five content names to their classes, the colliders through the component registry and the
 * animator behaviours through the state behaviour registry.
 */
#include "run/RunComponents.h"

#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/ComponentRegistry.h"
#include "run/character/CharacterCollider.h"
#include "run/character/CharacterControllerBoxCollider.h"
#include "run/hooks/CharacterAddAnimator.h"
#include "run/hooks/CharacterAnimatorStateCallBack.h"
#include "run/hooks/CharacterCloneAnimator.h"

void RegisterRunComponents() {
    // The string is the lookup key and must match the content's spelling, whatever the C++ class
    // is called.
    engine::ComponentRegistry::Register<CharacterControllerBoxCollider>("CharacterControllerBoxCollider");
    engine::ComponentRegistry::Register<CharacterCollider>("CharacterCollider");
    engine::StateBehaviourRegistry::Register<CharacterAddAnimator>("CharacterAddAnimator");
    engine::StateBehaviourRegistry::Register<CharacterCloneAnimator>("CharacterCloneAnimator");
    engine::StateBehaviourRegistry::Register<CharacterAnimatorStateCallBack>(
        "CharacterAnimatorStateCallBack");
}
