/*
 * Runs one animal through its life: Show sets it free under AI control, AddToManager hands it to
 * the queue, and RemoveFromManager throws or parks it after a death. Contacts enter through
 * Collider, which passes most of them to CheckAbility; that weighs the protections and may go on
 * to CharacterDead. State.ControlState decides who owns the pose: under game control State is
 * written to the model, otherwise Update first reads the model back into State. Activity pairs
 * Show with Hide, and m_inQueue pairs joining with leaving, so the run's counts stay balanced.
 */
#include "run/character/CharacterElement.h"

#include "data/CharacterData.h"
#include "data/DataBalance.h"
#include "data/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "frame/GlobalStringConst.h"
#include "frame/Util.h"
#include "frame/bus/NotificationUtil.h"
#include "frame/config/GameGlobalConfig.h"
#include "pools/PoolManager.h"
#include "pools/SpawnPool.h"
#include "run/ai/CharacterCageAi.h"
#include "run/state/RunCharacterState.h"
#include "run/state/RunRecordState.h"
#include "run/state/RunStateManager.h"
#include "services/AnalyticsManager.h"
#include "services/ShareManager.h"

#include <array>

namespace {

constexpr float DeadEffectTime = 2.0f;

// A contact that ends in CheckAbility: the tag the records and the protections see, the
// death effect and the dead type.
struct ContactRule {
    TagType Collider;
    TagType Passed;
    bool DeadEffect;
    CharacterDeadType DeadType;
};

// The first matching row wins. The passed tag may differ from the touched one: a SpecialItemBomb
// is judged and recorded as a Chomper, yet its dead type is ColliderRock.
constexpr std::array<ContactRule, 14> ContactRules = {{
    {TagType::Crab, TagType::Crab, false, CharacterDeadType::ColliderCrab},
    {TagType::Bull, TagType::Bull, false, CharacterDeadType::ColliderBull},
    {TagType::Meteor, TagType::Meteor, false, CharacterDeadType::ColliderMeteor},
    {TagType::Magma, TagType::Magma, false, CharacterDeadType::ColliderMagma},
    {TagType::Mammoth, TagType::Mammoth, true, CharacterDeadType::ColliderMammoth},
    {TagType::Shark, TagType::Shark, true, CharacterDeadType::ColliderShark},
    {TagType::Chomper, TagType::Chomper, true, CharacterDeadType::ColliderChomper},
    {TagType::WaterHole, TagType::WaterHole, true, CharacterDeadType::ColliderRock},
    {TagType::RockS, TagType::RockS, false, CharacterDeadType::ColliderRock},
    {TagType::RockM, TagType::RockM, false, CharacterDeadType::ColliderRock},
    {TagType::RockL, TagType::RockL, false, CharacterDeadType::ColliderRock},
    {TagType::RockX, TagType::RockX, false, CharacterDeadType::ColliderRock},
    {TagType::SkeletonsBody, TagType::SkeletonsBody, false, CharacterDeadType::ColliderRock},
    {TagType::SpecialItemBomb, TagType::Chomper, true, CharacterDeadType::ColliderRock},
}};

RunStateManager& Run() {
    return RunStateManager::Current();
}

CharacterData& Characters() {
    return *DataManager::Instance()->GetCharacterData();
}

} // namespace

// Members are initialised in declaration order, so CharacterTypeId must be declared before
// ContainerObject, which needs it, and ContainerObject before Ai, which is given its transform.
CharacterElement::CharacterElement(int characterId, int elementId, float baseScale, engine::Transform* parent,
                                   std::shared_ptr<engine::Material> tipMaterial)
    : Id(elementId), CharacterId(characterId), CharacterTypeId(Characters().GetCharacterType(characterId)),
      State(characterId), ContainerObject(characterId, CharacterTypeId, parent, std::move(tipMaterial)),
      Ai(*ContainerObject.Transform(), elementId, characterId), m_baseScale(baseScale),
      m_characterData(&Characters().GetCharacterElementData(characterId)) {
    Init();
}

bool CharacterElement::IsFinded() const {
    return m_characterData->Finded;
}

glm::vec3 CharacterElement::ModelPosition() const {
    const engine::Transform* transform = ContainerObject.Transform();
    // Once the model is gone, the last pose kept in State answers instead.
    return transform ? transform->Position() : State.CurPosition;
}

glm::quat CharacterElement::ModelRotation() const {
    const engine::Transform* transform = ContainerObject.Transform();
    return transform ? transform->Rotation() : State.CurRotation;
}

void CharacterElement::Init() {
    Activity = false;
    m_wadingProtected = false;
    ContainerObject.SetElementId(Id);
    State.Init();
    m_rockSpeedUp = false;
    // One update at neutral speed brings the model in line with the freshly reset state, without
    // waiting for the next frame.
    Update(1.0f);
}

void CharacterElement::Show(const glm::vec3& startPosition, const glm::quat& startRotation,
                            CharacterCageAi* myCageAi) {
    // A second Show without a Hide between would count the animal twice in ShowCharacter.
    if (Activity) {
        return;
    }
    CageAi = myCageAi;
    Activity = true;
    ContainerObject.Show(startPosition, startRotation);
    State.IgnoreCollider = false;
    State.ControlState = CharacterContainerState::AiControlState;
    // Read back after the placement, so State starts from the model's actual pose and not from
    // that of its previous use.
    State.CurPosition = ModelPosition();
    State.CurRotation = ModelRotation();
    // A known animal waits with its view hidden and its cage left alone until it is caught. An
    // unfound one runs in plain view without a cage, and BigTime shields it from most hazards
    // meanwhile.
    if (IsFinded()) {
        State.BigTime = false;
        State.CurCharacterAnimatorState = CharacterAnimatorState::Idle;
        State.ShowTrail = true;
        ContainerObject.HideView();
    } else {
        State.BigTime = true;
        State.CurCharacterAnimatorState = CharacterAnimatorState::Run;
        State.ShowTrail = false;
        ContainerObject.ShowView();
        if (CageAi) {
            CageAi->HideCage();
        }
    }
    Ai.Activity();
    Run().Character->ShowCharacter();
}

void CharacterElement::Hide() {
    if (!Activity) {
        return;
    }
    Activity = false;
    ContainerObject.Hide();
    Ai.Disactivity();
    Run().Character->HideCharacter();
}

void CharacterElement::AddToManager() {
    // Only an unfound animal is saved, counted as rescued and announced. A known one was hidden by
    // Show, so it has to be made visible and its cage removed here.
    if (IsFinded()) {
        ContainerObject.ShowView();
        if (CageAi) {
            CageAi->HideCage();
        }
    } else {
        Run().Character->SaveCharacter(CharacterId);
        Run().Record->AddSaveCharacterNumber();
        NotificationUtil::CatchNewCharacter(CharacterId);
        // The share pause's poster shows the newest catch.
        ShareManager::UpdateCharacterTexture(CharacterTypeId);
    }
    // Set together with ListAddCharacter; RemoveFromManager uses it to take the animal off the
    // count exactly once.
    m_inQueue = true;
    Run().Character->ListAddCharacter();
    Run().Record->AddUseCharacterNumber(CharacterTypeId);
    Ai.OnCached();
    ContainerObject.AddToQueue();
    State.CurCharacterAnimatorState = CharacterAnimatorState::Run;
    // From now on Update writes State's pose to the model and no longer reads it back. Clearing
    // BigTime also ends the protection an unfound animal had while free.
    State.ControlState = CharacterContainerState::GameControlState;
    State.BigTime = false;
}

void CharacterElement::RemoveFromManager(CharacterDeadType deadtype) {
    // Only a member leaves the queue's count; a free animal that dies never joined it.
    if (m_inQueue) {
        Run().Character->ListRemoveCharacter();
        m_inQueue = false;
    }
    m_wadingProtected = false;
    ContainerObject.RemoveFromeQueue();
    State.CurCharacterAnimatorState = CharacterAnimatorState::Dead;
    // A dead animal must not die again from what its body hits on the way. Show clears this for
    // the next use.
    State.IgnoreCollider = true;
    switch (deadtype) {
    case CharacterDeadType::ColliderMagma:
        // Magma hurls the body mostly upwards, with a smaller push towards negative x.
        ThrowBody(glm::vec3(-350000.0f, 1200000.0f, 0.0f));
        break;
    case CharacterDeadType::DropWater:
        ThrowBody(glm::vec3(90000.0f, -100000.0f, 0.0f));
        // The colliders go off so that nothing stops the body as it sinks. DropSea keeps them on.
        ContainerObject.HideBodyCollider();
        break;
    case CharacterDeadType::DropSea:
        ThrowBody(glm::vec3(200000.0f, -100000.0f, 0.0f));
        break;
    default:
        // Other deaths take the model out of sight at once; being kinematic, the body is not moved
        // by physics there.
        if (ContainerObject.BodyRigidBody) {
            ContainerObject.BodyRigidBody->SetKinematic(true);
        }
        // State gets the parking place as well as the model. This branch leaves the control state
        // alone, so a queue member's next Update would otherwise write the old position back.
        State.CurPosition = glm::vec3(-100.0f, -100.0f, -1000.0f);
        if (engine::Transform* transform = ContainerObject.Transform()) {
            transform->SetPosition(State.CurPosition);
        }
        break;
    }
}

void CharacterElement::ThrowBody(const glm::vec3& force) {
    // Engine control makes Update follow the model instead of writing State's pose over it.
    State.ControlState = CharacterContainerState::EngineControlState;
    if (engine::Rigidbody* body = ContainerObject.BodyRigidBody) {
        // Init froze every axis, so the force would have no effect until the constraints are
        // lifted. It acts at the root's position, so a body whose centre of mass lies off the line
        // of force also spins.
        body->SetConstraints(engine::FreezeNone);
        body->AddForceAtPosition(force, ModelPosition());
    }
}

void CharacterElement::Collider(engine::Collider* collider) {
    if (!collider) {
        return;
    }
    // Tested before IgnoreCollider, so the body of a dead animal still makes a splash.
    if (Util::TagCompare(*collider, TagType::WaterEdge)) {
        ContainerObject.HideBodyCollider();
        const engine::Transform* transform = ContainerObject.Transform();
        // The splash belongs at the body, child 1, because a throw carries the body away from the
        // root. A model without that child uses the root.
        const engine::Transform* body =
            transform && transform->ChildCount() > 1 ? transform->GetChild(1) : transform;
        NotificationUtil::EffectAdd("characterDropWaterEffect", body ? body->Position() : State.CurPosition,
                                    engine::Transform::FromEuler(glm::vec3(-90.0f, 0.0f, 0.0f)),
                                    DeadEffectTime, nullptr);
    }
    if (State.IgnoreCollider) {
        return;
    }
    // The ground's edge has its own rule: BigTime alone saves the animal, and the other
    // protections and the dead count in CheckAbility are not involved.
    if (Util::TagCompare(*collider, TagType::GroundEdge)) {
        if (State.BigTime) {
            return;
        }
        // The queue message and the effect come first, because RemoveFromManager moves the model
        // far away and ModelPosition would then give the parking place.
        NotificationUtil::CharacterQueueMinus(Id, CharacterQueueMinusType::CharacterDead);
        NotificationUtil::EffectAdd("characterDeadEffect", ModelPosition(), ModelRotation(), DeadEffectTime,
                                    nullptr);
        RemoveFromManager(CharacterDeadType::ColliderRock);
        NotificationUtil::NoArgsMessage(MessageType::CameraShake);
        return;
    }
    if (Util::TagCompare(*collider, TagType::Tree)) {
        // A tree is only counted: CheckAbility never kills for this tag, and the return skips the
        // camera shake.
        CheckAbility(TagType::Tree, false, false, CharacterDeadType::ColliderRock);
        return;
    }
    // A runner of the queue steered off the ground into the water beside the course is in
    // the water as in a water hole. One that the water cannot harm now wades on, and the
    // water is asked again once nothing protects it.
    const bool intoWater = m_inQueue && Util::TagCompare(*collider, TagType::WaterEdge);
    // For a queue member touching WaterEdge, the rows down to Chomper do not match and the
    // WaterHole row applies, so it is judged, recorded and shown as a fall into a water hole.
    for (const ContactRule& rule : ContactRules) {
        if (Util::TagCompare(*collider, rule.Collider) ||
            (intoWater && rule.Collider == TagType::WaterHole)) {
            CheckAbility(rule.Passed, false, rule.DeadEffect, rule.DeadType);
            NotificationUtil::NoArgsMessage(MessageType::CameraShake);
            if (intoWater) {
                // RemoveFromManager clears m_inQueue on a death, so after CheckAbility this is
                // true only for a member that survived the water.
                m_wadingProtected = m_inQueue;
            }
            return;
        }
    }
}

// BigTime helps against everything but a water hole, while ImmuneWaterTime covers just water holes
// and sharks. With BigTime alone a Shark is harmless and a WaterHole kills; GodTime or the global
// switch stops both.
bool CharacterElement::IsProtectedFrom(TagType colliderTagType) const {
    const bool water = colliderTagType == TagType::WaterHole;
    return GameGlobalConfig::Instance()->GlobalGode || State.GodTime || (State.BigTime && !water) ||
           (State.ImmuneWaterTime && (water || colliderTagType == TagType::Shark));
}

void CharacterElement::CheckAbility(TagType colliderTagType, bool showTomb, bool showDeadEffect,
                                    CharacterDeadType type) {
    const bool dies = colliderTagType != TagType::Tree && !IsProtectedFrom(colliderTagType);
    if (dies) {
        Run().Record->AddDeadNum(colliderTagType);
        CharacterDead(showTomb, showDeadEffect, type);
    }
    // These four are added to the collision count here only when they kill. A Bull meeting a
    // protected animal adds nothing, a fatal one adds to both counts, and a Crab adds a collision
    // either way.
    const bool reactsItself = colliderTagType == TagType::Bull || colliderTagType == TagType::Chomper ||
                              colliderTagType == TagType::Mammoth || colliderTagType == TagType::Shark;
    if (dies || !reactsItself) {
        Run().Record->AddColliderNum(colliderTagType);
    }
}

void CharacterElement::CharacterDead(bool showTomb, bool showDeadEffect, CharacterDeadType type) {
    AnalyticsManager::SendCharactorDeadEvent(Util::GetCharacterHeadName(CharacterTypeId),
                                             GlobalStringConst::DeadType.at(static_cast<std::size_t>(type)));
    // The pose is taken before RemoveFromManager moves the model, so tomb and effect appear where
    // the animal died.
    const glm::vec3 position = ModelPosition();
    const glm::quat rotation = ModelRotation();
    if (showTomb) {
        const PoolManager* pools = PoolManager::Find();
        if (SpawnPool* decorate = pools ? pools->GetSpawnPool(ObjectType::Decorate) : nullptr) {
            // Only the yaw is kept and y is set to 0, so the tomb stands upright at ground height
            // even if the animal was tilted or in the air.
            const float yaw = engine::Transform::ToEuler(rotation).y;
            decorate->Load("tomb", glm::vec3(position.x, 0.0f, position.z),
                           engine::Transform::FromEuler(glm::vec3(0.0f, yaw, 0.0f)));
        }
    }
    if (showDeadEffect) {
        const bool electronic = Characters().GetCharacterTypeElementData(CharacterId).DeadEffectType ==
                                DeadEffectType::ElectronicDeadEffect;
        m_deadEffectName = electronic ? "electronicDeadEffect" : "characterDeadEffect";
        NotificationUtil::EffectAdd(m_deadEffectName, position, rotation, DeadEffectTime, nullptr);
    }
    NotificationUtil::CharacterQueueMinus(Id, CharacterQueueMinusType::CharacterDead);
    RemoveFromManager(type);
}

void CharacterElement::BuffVoice(std::string_view voice) {
    NotificationUtil::SoundChange(voice, AudioChangeType::AudioAdd, ContainerObject.Transform());
}

void CharacterElement::UpdateBuffTime(bool godTime, bool bigTime, bool immuneWaterTime, bool rockTime) {
    State.BigTime = bigTime;
    State.ImmuneWaterTime = immuneWaterTime;
    State.RockTime = rockTime;
    // Rock time includes god protection: godTime false with rockTime true still sets GodTime.
    State.GodTime = godTime || rockTime;
}

bool CharacterElement::CheckColliderIsBig(const engine::Collider* collider) const {
    return State.BigTime && ContainerObject.ContainCollier(collider);
}

bool CharacterElement::CheckColliderIsGod(const engine::Collider* collider) const {
    return State.GodTime && ContainerObject.ContainCollier(collider);
}

void CharacterElement::DestorySelf() {
    // Hide goes first, while the model still exists, so the AI is stopped and a shown animal
    // leaves the count of visible ones.
    Hide();
    ContainerObject.DestorySelf();
}

void CharacterElement::Update(float leaderSpeedScale) {
    // The AI runs first because its speed, scale, craze level and state are read further down in
    // the same frame.
    Ai.Update();
    const bool ai = State.ControlState == CharacterContainerState::AiControlState;
    const bool game = State.ControlState == CharacterContainerState::GameControlState;
    // Under AI or engine control something else moves the model, so State has to catch up before
    // UpdateTransform writes the pose back. Under game control State already holds the wanted
    // pose, and reading the model would undo it.
    if (!game) {
        State.CurPosition = ModelPosition();
        State.CurRotation = ModelRotation();
    }
    State.CurSpeedScale = leaderSpeedScale;
    // A free animal sets its own pace and size. In the other control states the leader's speed
    // scale applies and CurScale keeps its last value.
    if (ai) {
        State.CurSpeedScale = Ai.GetSpeedScale();
        State.CurScale = Ai.GetScale();
    }
    State.CurAnimatorSpeed = State.CurSpeedScale;
    ContainerObject.UpdateTransform(State.CurPosition, State.CurRotation, State.CurScale * m_baseScale);
    ContainerObject.UpdateTraile(State.BigTime);
    ContainerObject.ShowTrail = State.ShowTrail;
    // A wading member was spared while protected. When that ends, the renewed contacts make the
    // water report again through Collider if it still touches. The flag is cleared first so this
    // happens once per wade.
    if (game && m_wadingProtected && !IsProtectedFrom(TagType::WaterHole)) {
        m_wadingProtected = false;
        ContainerObject.RenewBodyContacts();
    }
    if (game) {
        // While m_rockSpeedUp is set, a member neither shows nor collides. The other branch
        // restores both every frame, also after WaterEdge turned the colliders off; the
        // container's flags make repeated calls cheap.
        if (m_rockSpeedUp) {
            ContainerObject.HideBodyCollider();
            ContainerObject.HideView();
        } else {
            ContainerObject.ShowBodyCollider();
            ContainerObject.ShowView();
        }
    }
    // Shield icons show the craze level of an animal still to be caught for the first time, and
    // the arrow is added while it is dizzy. Both vanish once it joins the queue or dies by a
    // throw, since AI control ends then.
    const bool freeUnfound = ai && !IsFinded();
    if (freeUnfound) {
        ContainerObject.Shield.Show();
        ContainerObject.Shield.UpdateShowShieldNumber(Ai.GetCurCrazeLevel());
    } else {
        ContainerObject.Shield.Hide();
    }
    const bool dizzy = Ai.GetAiState() == AiState::Dizzy;
    if (freeUnfound && dizzy) {
        ContainerObject.ShowArrow();
    } else {
        ContainerObject.HideArrow();
    }
    const DataBalance* balance = DataBalance::Instance();
    Run().Character->SetCharacterDizzyState(balance && CharacterId == balance->Config.FirstFindCharacter &&
                                            dizzy);
}
