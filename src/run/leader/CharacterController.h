// The invisible leader of the queue: runs along +x ever faster with the distance, scaled by
// buffs and the run state; its capsule catches animals; each frame it books distance and run
// time and feeds the path cache, camera and level layers. The queue manager drives it.
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "frame/FloatUnionLong.h"
#include "frame/config/CharacterControllerParameters.h"
#include "frame/observers/NormalObserver.h"

#include <array>
#include <glm/vec3.hpp>
#include <nlohmann/json_fwd.hpp>
#include <string_view>

namespace engine {
class CapsuleCollider;
class ParticleSystem;
} // namespace engine
class CharacterControllerChangeZSpeedEventArgs;
class CharacterControllerChangeZPstionEventArgs;

struct CharacterControllerState {
    float CurSpeed = 0.0f;
    float CurXSpeed = 0.0f;
    float CurZSpeed = 0.0f;
    float CurSpeedScale = 1.0f;
    float CurDistanceAddSpeedScale = 1.0f;
    float CurBuffSpeedScale = 1.0f;
    float CurAbleSpeedScale = 1.0f;
    float CurGameStateSpeedScale = 1.0f;
    float CurZSpeedScale = 0.0f;
    float TargetZSpeedScale = 0.0f;
    float CurYRotation = 0.0f;
};

class CharacterController final : public NormalObserver {
public:
    // Instantiates "Prefab/Character/CharacterController".
    CharacterController(const CharacterControllerParameters& parameters, float baseScale);
    // Instantiates the given object tree instead (`context` names it in error lines).
    CharacterController(const CharacterControllerParameters& parameters, float baseScale,
                        const nlohmann::json& leaderTemplate, std::string_view context);
    ~CharacterController() override;

    void Init();
    // Off the bus, then Init again.
    void Reset();
    // The frame step: move, book distance and run time, post the path sample, the camera
    // speed and the level layers' check.
    void Update();
    // Grows or shrinks the leader with the head (`scale` = x scale of slot 0's rig).
    void UpdateScale(float scale);

    void ShowCapsuleCollider();
    void HideCapsuleCollider();
    void ShowSpeedupBuffEffect();
    void HideSpeedupBuffEffect();
    void ShowIgnoreWaterBuffEffect();
    void HideIgnoreWaterBuffEffect();
    void ShowCloneEffect();
    void BulletFly();
    void Relive();
    void StartChangeTheme();
    // The queue emptied by death: the capsule stops catching until a relive.
    void Dead();

    // Bus handlers.
    void ChangeZSpeedScale(CharacterControllerChangeZSpeedEventArgs& e);
    void ChangeZPostion(CharacterControllerChangeZPstionEventArgs& e);
    void HeadDirectionBackToMiddle();
    void ShowUfoLandEffect();

    CharacterControllerState ControllerState;
    CharacterControllerParameters ControllerParameters;
    engine::Handle<engine::Transform> Transform;
    bool IsBigBuff = false;
    glm::vec3 OffsetMovement{0.0f};

private:
    void UpdatePosition();
    float DistanceSpeedScale(float positionX) const;

    engine::Handle<engine::CapsuleCollider> m_capsuleCollider;
    bool m_showCollider = true;
    std::array<engine::Handle<engine::ParticleSystem>, 2> m_speedUpEffectArray;
    engine::Handle<engine::ParticleSystem> m_ignoreWaterEffect;
    float m_baseScale;
    glm::vec3 m_oriScale{1.0f};
    FloatUnionLong m_sqrtCache;
    float m_zSpeedScaleVelocity = 0.0f;
};
