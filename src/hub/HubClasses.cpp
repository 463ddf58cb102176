/*
 * Ties the names used in scene and animator data to the hub's C++ types and to the methods that
 * animation events call. Components, their callable methods and animator state behaviours go into
 * separate registries. It has to run before a hub scene is built from that data.
 */
#include "hub/HubClasses.h"

#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/MethodRegistry.h"
#include "hub/Edu3DObjectTag.h"
#include "hub/EduCharacterAnimatorTriggerCallBack.h"
#include "hub/EduCharacterTag.h"
#include "hub/EduManager.h"
#include "hub/IslandLevelChangeAnimator.h"
#include "hub/PartyAnimatorController.h"
#include "hub/StoneElephantController.h"

void RegisterHubClasses(ClassFactory& /*factory*/) {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<EduManager>("EduManager");
    ComponentRegistry::Register<Edu3DObjectTag>("Edu3DObjectTag");
    ComponentRegistry::Register<EduCharacterTag>("EduCharacterTag");
    ComponentRegistry::Register<StoneElephantController>("StoneElephantController");
    // The string is what an event's data names, so renaming the C++ method alone leaves it valid.
    engine::RegisterMethod<StoneElephantController>("ShowLoadding", &StoneElephantController::ShowLoadding);
    engine::RegisterMethod<StoneElephantController>("EnsureToRunGame",
                                                    &StoneElephantController::EnsureToRunGame);
    ComponentRegistry::Register<PartyAnimatorController>("PartyAnimatorController");
    engine::RegisterMethod<PartyAnimatorController>("PartyRunFinish",
                                                    &PartyAnimatorController::PartyRunFinish);
    // State behaviours sit on animator states, not on scene objects, hence the other registry.
    engine::StateBehaviourRegistry::Register<IslandLevelChangeAnimator>("IslandLevelChangeAnimator");
    engine::StateBehaviourRegistry::Register<EduCharacterAnimatorTriggerCallBack>(
        "EduCharacterAnimatorTriggerCallBack");
}
