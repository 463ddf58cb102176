// The post functions: one per message that carries a payload (take a pooled payload,
// fill it, post it with a null sender) and the posts of pressed buttons by their object
// names. Every poster in the game goes through these instead of the pool.
#pragma once

#include "frame/bus/MessageType.h"
#include "frame/types/AudioChangeType.h"
#include "frame/types/BuffType.h"
#include "frame/types/BullFlyState.h"
#include "frame/types/CharacterQueueMinusType.h"
#include "frame/types/SceneType.h"
#include "frame/types/UiLayerType.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string_view>

namespace engine {
class Collider;
class Transform;
} // namespace engine
class Ai;
class CharacterCageAi;
class CharacterElementTempRecord;
struct PrefabElement;

class NotificationUtil {
public:
    static void NoArgsMessage(MessageType message);
    // Posts the message the button table maps the name to; nothing for an unknown name.
    static void ButtonClick(std::string_view buttonName);
    static void ButtonClickWithState(std::string_view buttonName, int state);
    // The button click: "UIButton" under the screen camera, which the screens name at boot.
    static void PlayButtonClickSound();
    using TransformSource = engine::Transform* (*)();
    static void SetClickSoundParent(TransformSource source);
    static void SoundChange(std::string_view soundName, AudioChangeType type, engine::Transform* parent);

    // Spawns the named effect from the effect pools at the world pose, or under `parent` at
    // that local pose; null, with a log line, when there is none to take. The pools set it
    // at boot.
    using EffectSpawner = PrefabElement* (*)(std::string_view effectName, const glm::vec3& position,
                                             const glm::quat& rotation, engine::Transform* parent);
    static void SetEffectSpawner(EffectSpawner spawner);
    static PrefabElement* SpawnEffect(std::string_view effectName, const glm::vec3& position,
                                      const glm::quat& rotation, engine::Transform* parent);
    // Spawns the effect and posts it with how long it shows; posts nothing when no effect
    // could be spawned.
    static void EffectAdd(std::string_view effectName, const glm::vec3& position, const glm::quat& rotation,
                          float keepTime, engine::Transform* parent);

    static void CharacterQueueAdd(int characterElementId);
    static void CharacterQueueMinus(int id, CharacterQueueMinusType minusType);
    static void CharacterRecordAdd(CharacterElementTempRecord* newRecord);
    static void CharacterCollider(int id, engine::Collider* collider, MessageType messageType);
    static void HideCharacterElement(int elementId);
    static void BullColliderCharacter(int bullId, engine::Collider* collider, BullFlyState state);
    static void BullFly(int bullId, BullFlyState flyState);
    static void ChomperColliderCharacter(int chomperId, engine::Collider* collider);
    static void ChomperDead(int chomperId);
    static void SharkColliderCharacter(int sharkId, engine::Collider* collider);
    static void SharkDead(int sharkId);
    static void MammothColliderCharacter(int mammothId, engine::Collider* collider);
    static void MammothDead(int mammothId);
    static void ShowNextCharacter(const glm::vec3& newPosition, const glm::quat& newRotation,
                                  CharacterCageAi* myCageAi);
    static void UpdateCharacterStateCache(const glm::vec3& newPosition, const glm::quat& newRotation);
    static void BulletColliderCharacter(engine::Collider* collider);
    static void CameraParentMove(float distance);
    static void UpdateCameraControllerSpeed(float speed, float positionZ);
    static void BuffAdd(BuffType type);
    static void BuffCallBack(MessageType message, BuffType type);
    static void CheckLevelLayerUpdate(float curCharacterPositionX);
    static void ActivityAi(Ai* ai);
    static void DeActivityAi(Ai* ai);
    static void CharacterControllerChangeZSpeed(float changeToSpeed);
    static void CharacterControllerChangeZPostion(float changeToDistance);
    static void Edu3DSelectTheme(int selectId);
    static void Edu3DSelectCharacter(int selectId);
    static void Edu3DSelectThemeCollectCoin(int selectId);
    static void EduCameraOffset(const glm::vec3& offset);
    static void CatchNewCharacter(int newCharacterId);
    static void ChangeScene(SceneType type);
    static void OnHideLayerObj(UiLayerType type);
};
