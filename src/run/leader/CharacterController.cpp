/*
 * Drives the queue's leader object forward and reports where it is. Update first moves the leader
 * in UpdatePosition, then sends that new position on to the run record, the path cache, the camera
 * and the level layers, so they all work from the same frame's spot. The forward speed is a
 * product of separate factors in ControllerState, which buffs and the run state change
 * independently of each other. Sideways speed arrives through bus messages that set a current and
 * a target scale, and the frame step eases one towards the other. Init puts the leader back at its
 * origin and registers the bus handlers; Reset takes them off before it calls Init again.
 */
#include "run/leader/CharacterController.h"

#include "engine/assets/ContentError.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/time/Time.h"
#include "frame/CustomTimeManager.h"
#include "frame/Util.h"
#include "frame/bus/EventArgs.h"
#include "frame/bus/NotificationUtil.h"
#include "frame/context/GameContext.h"
#include "frame/types/ObjectType.h"
#include "pools/PoolManager.h"
#include "pools/SpawnPool.h"
#include "run/leader/LeaderChildren.h"
#include "run/state/RunStateManager.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <string>

namespace {

constexpr std::string_view LeaderPrefabPath = "Prefab/Character/CharacterController";
// The distance count starts this far past the start line.
constexpr float DistanceLead = 50.0f;
constexpr float ZSpeedSmoothTime = 0.05f;
constexpr float ZSpeedRest = 0.0001f;
// Past this sideways position a big leader may not be steered further out.
constexpr float BigBuffZLimit = 25.0f;
// glm's constructor takes w first, so this is the identity rotation.
const glm::quat Straight{1.0f, 0.0f, 0.0f, 0.0f};

// The speed factor of the run state: full while running, half through a theme change,
// none while the run stands still.
float GameStateSpeedScale(RunGameStateType state) {
    switch (state) {
    case RunGameStateType::Prepare:
    case RunGameStateType::Play:
    case RunGameStateType::ReliveAnswer:
        return 1.0f;
    case RunGameStateType::ThemeChange:
        return 0.5f;
    // Any state not named above stops the leader, so a new run state stands still until it is
    // listed here.
    default:
        return 0.0f;
    }
}

// These are the same states that GameStateSpeedScale lets move. Keep the two in step: a moving
// state missing here would leave a gap in the path, and a standing one added here would fill the
// path with samples of the same spot.
bool RecordsPath(RunGameStateType state) {
    return state == RunGameStateType::Prepare || state == RunGameStateType::Play ||
           state == RunGameStateType::ThemeChange || state == RunGameStateType::ReliveAnswer;
}

// A critically damped step of `current` toward `target` over about `smoothTime` seconds.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    // The decay below approximates exp(-x). Going from 1 to 0 at rest with 0.05 s smoothing and a
    // 0.02 s frame, omega is 40, x is 0.8, decay is about 0.449 and the result is (1 + 0.8) *
    // 0.449, about 0.81. A frame time of zero returns the current value unchanged.
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // True when the step has passed the target, or when it started on the target and did not rise
    // above it. Snapping and dropping the velocity keeps the value from swinging around the
    // target.
    if ((target - current > 0.0f) == (result > target)) {
        result = target;
        velocity = 0.0f;
    }
    return result;
}

engine::ParticleSystem* ParticleOf(const engine::Transform& transform) {
    return transform.GetGameObject()->GetComponent<engine::ParticleSystem>();
}

// The loop is switched back on because StopLooping leaves it off on the same effect.
void Replay(const engine::Handle<engine::ParticleSystem>& effect) {
    if (engine::ParticleSystem* live = effect.Get()) {
        live->Stop();
        live->SetLoop(true);
        live->Play();
    }
}

// Clears the loop flag without calling Stop, unlike Replay, so the effect is not cut off here.
void StopLooping(const engine::Handle<engine::ParticleSystem>& effect) {
    if (engine::ParticleSystem* live = effect.Get()) {
        live->SetLoop(false);
    }
}

} // namespace

CharacterController::CharacterController(const CharacterControllerParameters& parameters, float baseScale)
    : CharacterController(parameters, baseScale, engine::Resources::Get().LoadJson(LeaderPrefabPath),
                          engine::Resources::DisplayName(LeaderPrefabPath)) {}

CharacterController::CharacterController(const CharacterControllerParameters& parameters, float baseScale,
                                         const nlohmann::json& leaderTemplate, std::string_view context)
    : ControllerParameters(parameters), m_baseScale(baseScale) {
    engine::World& world = GameContext::Current().Engine().GetWorld();
    engine::Transform& leader =
        engine::SceneBuilder::Instantiate(world, leaderTemplate, context)->GetTransform();
    Transform = &leader;
    m_capsuleCollider = LeaderChildren::Child(leader, LeaderChildren::CapsuleCollider)
                            .GetGameObject()
                            ->GetComponent<engine::CapsuleCollider>();
    // The capsule is required because ShowCapsuleCollider and HideCapsuleCollider use it
    // unchecked, whereas the effect helpers skip an empty handle.
    if (!m_capsuleCollider) {
        throw engine::ContentError(std::string(context) +
                                   ": the leader's child 0 carries no CapsuleCollider");
    }
    const engine::Transform& speedUp = LeaderChildren::Child(leader, LeaderChildren::SpeedUpEffects);
    m_speedUpEffectArray[0] = ParticleOf(LeaderChildren::Child(speedUp, 0));
    m_speedUpEffectArray[1] = ParticleOf(LeaderChildren::Child(speedUp, 1));
    m_ignoreWaterEffect = ParticleOf(LeaderChildren::Child(leader, LeaderChildren::WaterEffect));
    // Taken once from the template and before Init, which writes it back to the leader.
    // UpdateScale also starts from it.
    m_oriScale = leader.LocalScale() * m_baseScale;
    Init();
}

// This object owns the leader it instantiated and destroys it here, unless the handle shows that
// the leader is already gone.
CharacterController::~CharacterController() {
    if (engine::Transform* leader = Transform.Get()) {
        leader->GetGameObject()->GetWorld().Destroy(leader->GetGameObject());
    }
}

// Restores pose, scale, speed state, capsule and effects, then registers four bus handlers. For a
// restart call Reset, which removes the handlers first; a second Init on its own would add them
// again.
void CharacterController::Init() {
    ShowCapsuleCollider();
    engine::Transform& leader = *Transform;
    leader.SetPosition(ControllerParameters.OriPosition);
    leader.SetEulerAngles(ControllerParameters.OriRotation);
    leader.SetLocalScale(m_oriScale);
    ControllerState = CharacterControllerState{};
    // The easing velocity lives outside ControllerState, so the assignment above does not clear
    // it. Left over from the last run, it would push the sideways scale in the first frames.
    m_zSpeedScaleVelocity = 0.0f;
    HideSpeedupBuffEffect();
    HideIgnoreWaterBuffEffect();
    AddEventHandler(MessageType::CharacterControllerChangeZSpeed,
                    EventHandler::Of<MessageType::CharacterControllerChangeZSpeed,
                                     &CharacterController::ChangeZSpeedScale>(this));
    AddEventHandler(MessageType::CharacterControllerHeadDirectionBackToMiddle,
                    EventHandler::Of<&CharacterController::HeadDirectionBackToMiddle>(this));
    AddEventHandler(MessageType::ShowUfoLandEffect,
                    EventHandler::Of<&CharacterController::ShowUfoLandEffect>(this));
    AddEventHandler(MessageType::CharacterControllerChangeZPostion,
                    EventHandler::Of<MessageType::CharacterControllerChangeZPostion,
                                     &CharacterController::ChangeZPostion>(this));
}

// The removals mirror the registrations in Init one for one; a handler added there needs its
// counterpart here.
void CharacterController::Reset() {
    RemoveEventHandler(MessageType::CharacterControllerChangeZSpeed,
                       EventHandler::Of<MessageType::CharacterControllerChangeZSpeed,
                                        &CharacterController::ChangeZSpeedScale>(this));
    RemoveEventHandler(MessageType::CharacterControllerHeadDirectionBackToMiddle,
                       EventHandler::Of<&CharacterController::HeadDirectionBackToMiddle>(this));
    RemoveEventHandler(MessageType::ShowUfoLandEffect,
                       EventHandler::Of<&CharacterController::ShowUfoLandEffect>(this));
    RemoveEventHandler(MessageType::CharacterControllerChangeZPostion,
                       EventHandler::Of<MessageType::CharacterControllerChangeZPostion,
                                        &CharacterController::ChangeZPostion>(this));
    Init();
}

void CharacterController::Update() {
    RunStateManager& run = RunStateManager::Current();
    const RunGameStateType state = run.Game->State;
    engine::Transform& leader = *Transform;
    // Through Prepare the start point moves along with the leader, so distance and the distance
    // speed-up count from where the leader stood at the start of the last Prepare frame.
    if (state == RunGameStateType::Prepare) {
        ControllerParameters.StartPosition.x = leader.Position().x;
    }
    UpdatePosition();
    const glm::vec3 position = leader.Position();
    // With the start at x 100 and the leader at 162.7, this books 162.7 - 100 - 50, cut to 12. In
    // the first 50 units past the start the value is zero or negative.
    run.Record->UpdateDistance(
        static_cast<int>(position.x - ControllerParameters.StartPosition.x - DistanceLead));
    run.Record->AddRunTime(state == RunGameStateType::Play);
    if (RecordsPath(state)) {
        NotificationUtil::UpdateCharacterStateCache(position, leader.Rotation());
    }
    // Sent in every run state, so the camera also gets the zero speed of a leader standing still.
    NotificationUtil::UpdateCameraControllerSpeed(ControllerState.CurXSpeed, position.z);
    NotificationUtil::CheckLevelLayerUpdate(position.x);
}

float CharacterController::DistanceSpeedScale(float positionX) const {
    const CharacterControllerParameters& p = ControllerParameters;
    const float distance = positionX - p.StartPosition.x;
    // The band is chosen by whole units while the ramp uses the exact distance. With start 100,
    // end 300 and maximum scale 2, 100.9 still gives 1, 150 gives 1 * 50 / 200 + 1 = 1.25, and 300
    // or more gives 2. If end is not beyond start there is no ramp: the scale jumps from 1 to the
    // maximum.
    const auto whole = static_cast<int>(distance);
    if (whole <= p.SpeedUpStartDistance) {
        return 1.0f;
    }
    if (whole >= p.SpeedUpEndDistance) {
        return p.SpeedUpMaxScale;
    }
    // Here start < whole < end, so the band is wider than zero.
    return (p.SpeedUpMaxScale - 1.0f) * (distance - static_cast<float>(p.SpeedUpStartDistance)) /
               static_cast<float>(p.SpeedUpEndDistance - p.SpeedUpStartDistance) +
           1.0f;
}

void CharacterController::UpdatePosition() {
    CharacterControllerState& s = ControllerState;
    engine::Transform& leader = *Transform;
    s.CurDistanceAddSpeedScale = DistanceSpeedScale(leader.Position().x);
    s.CurGameStateSpeedScale = GameStateSpeedScale(RunStateManager::Current().Game->State);
    // The factors multiply, so a single zero stops the leader whatever the others are, and a
    // buff's own factor survives a pause in the run state.
    s.CurSpeedScale =
        s.CurDistanceAddSpeedScale * s.CurBuffSpeedScale * s.CurAbleSpeedScale * s.CurGameStateSpeedScale;
    s.CurZSpeedScale = SmoothDamp(s.CurZSpeedScale, s.TargetZSpeedScale, m_zSpeedScaleVelocity,
                                  ZSpeedSmoothTime, engine::Time::DeltaTime());
    // The easing only creeps up on a target of zero, so tiny remainders are cut to an exact zero.
    if (std::abs(s.CurZSpeedScale) < ZSpeedRest) {
        s.CurZSpeedScale = 0.0f;
    }
    s.CurXSpeed = ControllerParameters.NormalXSpeed * s.CurSpeedScale;
    s.CurZSpeed = ControllerParameters.NormalZSpeed * s.CurZSpeedScale * s.CurSpeedScale;
    s.CurSpeed = Util::QuickSqrt(m_sqrtCache, s.CurXSpeed * s.CurXSpeed + s.CurZSpeed * s.CurZSpeed);
    // Replaces the forward speed worked out above with the length of the forward and sideways
    // speeds together, turned by CurYRotation. At a rotation of 0, speeds of 30 and 40 give about
    // 50 forward, so moving sideways makes the leader run faster.
    s.CurXSpeed = s.CurSpeed * std::cos(glm::radians(s.CurYRotation));
    // Moves along x alone; the sideways speed has done its part in CurSpeed. Changes of z come
    // from elsewhere, such as ChangeZPostion or the drag in InputManager.
    leader.Translate(glm::vec3(1.0f, 0.0f, 0.0f) * s.CurXSpeed * CustomTimeManager::GetDelateTime());
}

void CharacterController::UpdateScale(float scale) {
    // Scales from the stored original, not from the current scale, so repeated calls do not add
    // up: 2 and then 1 brings back the original size.
    Transform->SetLocalScale(m_oriScale * scale);
}

void CharacterController::ShowCapsuleCollider() {
    // The flag mirrors the capsule's enabled state and spares repeated calls. Switching the
    // collider anywhere but in this pair would put the flag out of step, and the next call could
    // be skipped.
    if (!m_showCollider) {
        m_showCollider = true;
        m_capsuleCollider->SetEnabled(true);
    }
}

void CharacterController::HideCapsuleCollider() {
    if (m_showCollider) {
        m_showCollider = false;
        m_capsuleCollider->SetEnabled(false);
    }
}

void CharacterController::ShowSpeedupBuffEffect() {
    for (const auto& effect : m_speedUpEffectArray) {
        Replay(effect);
    }
}

void CharacterController::HideSpeedupBuffEffect() {
    for (const auto& effect : m_speedUpEffectArray) {
        StopLooping(effect);
    }
}

void CharacterController::ShowIgnoreWaterBuffEffect() {
    if (engine::ParticleSystem* effect = m_ignoreWaterEffect.Get()) {
        // The object must be active again before the replay, because HideIgnoreWaterBuffEffect and
        // Init switch it off.
        effect->GetGameObject()->SetActive(true);
        Replay(m_ignoreWaterEffect);
    }
}

void CharacterController::HideIgnoreWaterBuffEffect() {
    if (engine::ParticleSystem* effect = m_ignoreWaterEffect.Get()) {
        // Switches the whole object off, unlike the speed-up effects, which merely lose their
        // loop.
        effect->GetGameObject()->SetActive(false);
        StopLooping(m_ignoreWaterEffect);
    }
}

void CharacterController::ShowCloneEffect() {
    // Under the leader the pose is local: its own spot, so the effect runs along with it.
    NotificationUtil::EffectAdd("cloneEffect", glm::vec3(0.0f), Straight, 5.0f, &*Transform);
}

void CharacterController::ShowUfoLandEffect() {
    // Placed at the leader's current position with no parent, so it stays on the spot while the
    // leader runs on.
    NotificationUtil::EffectAdd("ufoLandEffect", Transform->Position(), Straight, 3.0f, nullptr);
}

void CharacterController::BulletFly() {
    PoolManager* pools = PoolManager::Find();
    // Without a pool manager or an obstacle pool no bullet appears and nothing is reported.
    if (SpawnPool* obstacles = pools ? pools->GetSpawnPool(ObjectType::Obstacle) : nullptr) {
        obstacles->Load("bullet", Transform->Position(), Straight);
    }
}

void CharacterController::Relive() {
    engine::Transform& leader = *Transform;
    glm::vec3 position = leader.Position();
    // Back to the middle of the course with x unchanged, so the distance already run still counts.
    position.z = 0.0f;
    leader.SetPosition(position);
    leader.SetRotation(Straight);
    ControllerState.CurZSpeedScale = 0.0f;
    ControllerState.TargetZSpeedScale = 0.0f;
    ShowCapsuleCollider();
    NotificationUtil::EffectAdd("eggEffect", position, Straight, 5.0f, nullptr);
}

void CharacterController::StartChangeTheme() {
    // The capsule then stays off until ShowCapsuleCollider, Relive or Init turns it on. Unlike
    // Relive, this leaves the sideways position as it is.
    HideCapsuleCollider();
    Transform->SetRotation(Straight);
    ControllerState.CurZSpeedScale = 0.0f;
    ControllerState.TargetZSpeedScale = 0.0f;
}

void CharacterController::Dead() {
    HideCapsuleCollider();
}

void CharacterController::ChangeZSpeedScale(CharacterControllerChangeZSpeedEventArgs& e) {
    const float scale = std::clamp(e.ChangeToSpeedScale, -1.0f, 1.0f);
    const float z = Transform->Position().z;
    // A negative scale stands for steering towards +z. With the big buff at z 26, a scale of -0.5
    // becomes 0, while +0.5 passes because it leads back to the middle.
    const bool pastEdge = (scale < 0.0f && z >= BigBuffZLimit) || (scale > 0.0f && z <= -BigBuffZLimit);
    const float applied = IsBigBuff && pastEdge ? 0.0f : scale;
    // Current and target are set together so that steering answers without easing.
    ControllerState.CurZSpeedScale = applied;
    ControllerState.TargetZSpeedScale = applied;
}

void CharacterController::ChangeZPostion(CharacterControllerChangeZPstionEventArgs& e) {
    // The sign is turned so that a positive distance moves towards -z, the same way as a positive
    // speed scale. No side limit applies here.
    OffsetMovement = glm::vec3(0.0f, 0.0f, -e.ChangeToDistance);
    Transform->Translate(OffsetMovement);
}

void CharacterController::HeadDirectionBackToMiddle() {
    // Changes the target alone, so the sideways scale eases to zero over the next frames.
    ControllerState.TargetZSpeedScale = 0.0f;
}
