/*
 * Gives the game plain functions for posting on the running game's bus, so callers need not handle
 * pooled payloads. Most calls pass their arguments to a payload's Init, and the bus calls the
 * handlers before the function returns, then takes the payload back. Sound parents and effects
 * come from functions that other code registers in the current GameContext, and these must be set
 * before they are needed. Messages chosen at run time are checked against the catalogue when
 * posted.
 */
#include "frame/bus/NotificationUtil.h"

#include "engine/platform/Log.h"
#include "frame/GlobalStringConst.h"
#include "frame/bus/NotificationCenter.h"
#include "frame/context/GameContext.h"
#include "frame/types/AudioType.h"

#include <string>

namespace {

// Where the game reads the button click's sound parent from; the screens register it.
struct ClickSoundParent {
    // Stays null until SetClickSoundParent is called; the click sound is then posted with a null
    // parent.
    NotificationUtil::TransformSource Source = nullptr;
};

// Where the game takes effects from; the pools register it.
struct EffectSpawnerSlot {
    // While this is null, SpawnEffect logs an error and returns null.
    NotificationUtil::EffectSpawner Spawner = nullptr;
};

// For messages fixed at compile time: the catalogue picks the payload type, and arguments that its
// Init does not accept fail to compile.
template <MessageType Message, class... Args>
void Post(Args&&... args) {
    NotificationCenter::GetInstance()->Post<Message>(std::forward<Args>(args)...);
}

} // namespace

// The message must carry no payload, otherwise the bus throws std::logic_error.
void NotificationUtil::NoArgsMessage(MessageType message) {
    NotificationCenter::GetInstance()->PostNotification(message);
}

// A name missing from the dictionary is ignored without an error. A name that maps to a payload
// message throws, so buttons with a state go through ButtonClickWithState.
void NotificationUtil::ButtonClick(std::string_view buttonName) {
    const auto it = GlobalStringConst::ButtonMessageDic.find(buttonName);
    if (it != GlobalStringConst::ButtonMessageDic.end()) {
        NoArgsMessage(it->second);
    }
}

void NotificationUtil::ButtonClickWithState(std::string_view buttonName, int state) {
    const auto it = GlobalStringConst::ButtonMessageDic.find(buttonName);
    if (it != GlobalStringConst::ButtonMessageDic.end()) {
        // The dictionary must map this name to a message carrying ButtonClickEventArgs, such as
        // WatchAd; for another message the bus throws std::bad_cast before taking a payload.
        NotificationCenter::GetInstance()->Post<ButtonClickEventArgs>(it->second, state);
    }
}

void NotificationUtil::SetClickSoundParent(TransformSource source) {
    // Stores the function, not a transform, in the current game's context. Registering again
    // replaces the earlier source.
    GameContext::Current().Get<ClickSoundParent>().Source = source;
}

void NotificationUtil::PlayButtonClickSound() {
    // The source is asked at each click, so the sound gets the parent that is current at that
    // moment.
    const TransformSource source = GameContext::Current().Get<ClickSoundParent>().Source;
    SoundChange(GlobalStringConst::GetString(AudioType::UIButton), AudioChangeType::AudioAdd,
                source ? source() : nullptr);
}

void NotificationUtil::SoundChange(std::string_view soundName, AudioChangeType type,
                                   engine::Transform* parent) {
    // The order differs from this function's parameters because it follows the payload's Init:
    // type, parent, then name.
    Post<MessageType::SoundChange>(type, parent, soundName);
}

void NotificationUtil::SetEffectSpawner(EffectSpawner spawner) {
    GameContext::Current().Get<EffectSpawnerSlot>().Spawner = spawner;
}

PrefabElement* NotificationUtil::SpawnEffect(std::string_view effectName, const glm::vec3& position,
                                             const glm::quat& rotation, engine::Transform* parent) {
    // The caller has to accept null, which is returned when no spawner is registered and may also
    // come from the spawner itself.
    if (const EffectSpawner spawner = GameContext::Current().Get<EffectSpawnerSlot>().Spawner) {
        return spawner(effectName, position, rotation, parent);
    }
    engine::Log::Error("no effect pools to take '" + std::string(effectName) +
                       "' from; the effect is not shown");
    return nullptr;
}

void NotificationUtil::EffectAdd(std::string_view effectName, const glm::vec3& position,
                                 const glm::quat& rotation, float keepTime, engine::Transform* parent) {
    // Does by hand what Post does in one step, because whether to post depends on what Init leaves
    // in NewEffect.
    INotificationCenter* bus = NotificationCenter::GetInstance();
    EffectAddEventArgs& payload = bus->LoadEventArgs<MessageType::EffectAdd>();
    payload.Init(effectName, position, rotation, keepTime, parent);
    if (payload.NewEffect == nullptr) {
        // Without an effect no handler is called, but the payload was already taken, so it must be
        // given back here or it would stay checked out.
        bus->UnLoadEventArgs(payload);
        return;
    }
    // This overload returns the payload to the pool after the handlers run, so it must not be
    // unloaded again or read afterwards.
    bus->PostNotification<MessageType::EffectAdd>(nullptr, payload);
}

void NotificationUtil::CharacterQueueAdd(int characterElementId) {
    Post<MessageType::CharacterQueueAdd>(characterElementId);
}

void NotificationUtil::CharacterQueueMinus(int id, CharacterQueueMinusType minusType) {
    Post<MessageType::CharacterQueueMinus>(id, minusType);
}

void NotificationUtil::CharacterRecordAdd(CharacterElementTempRecord* newRecord) {
    Post<MessageType::CharacterRecordAdd>(newRecord);
}

void NotificationUtil::CharacterCollider(int id, engine::Collider* collider, MessageType messageType) {
    // The message is the caller's choice, yet the catalogue gives CharacterColliderEventArgs to
    // CharacterCollider alone; another value throws std::bad_cast.
    NotificationCenter::GetInstance()->Post<CharacterColliderEventArgs>(messageType, id, collider);
}

void NotificationUtil::HideCharacterElement(int elementId) {
    Post<MessageType::HideCharacterElement>(elementId);
}

void NotificationUtil::BullColliderCharacter(int bullId, engine::Collider* collider, BullFlyState state) {
    Post<MessageType::BullColliderCharacter>(bullId, collider, state);
}

void NotificationUtil::BullFly(int bullId, BullFlyState flyState) {
    Post<MessageType::BullFly>(bullId, flyState);
}

void NotificationUtil::ChomperColliderCharacter(int chomperId, engine::Collider* collider) {
    Post<MessageType::ChomperColliderCharacter>(chomperId, collider);
}

void NotificationUtil::ChomperDead(int chomperId) {
    Post<MessageType::ChomperDead>(chomperId);
}

void NotificationUtil::SharkColliderCharacter(int sharkId, engine::Collider* collider) {
    Post<MessageType::SharkColliderCharacter>(sharkId, collider);
}

void NotificationUtil::SharkDead(int sharkId) {
    Post<MessageType::SharkDead>(sharkId);
}

void NotificationUtil::MammothColliderCharacter(int mammothId, engine::Collider* collider) {
    Post<MessageType::MammothColliderCharacter>(mammothId, collider);
}

void NotificationUtil::MammothDead(int mammothId) {
    Post<MessageType::MammothDead>(mammothId);
}

void NotificationUtil::ShowNextCharacter(const glm::vec3& newPosition, const glm::quat& newRotation,
                                         CharacterCageAi* myCageAi) {
    Post<MessageType::ShowNextCharacter>(newPosition, newRotation, myCageAi);
}

void NotificationUtil::UpdateCharacterStateCache(const glm::vec3& newPosition, const glm::quat& newRotation) {
    Post<MessageType::UpdateCharacterStateCache>(newPosition, newRotation);
}

void NotificationUtil::BulletColliderCharacter(engine::Collider* collider) {
    Post<MessageType::BulletColliderCharacter>(collider);
}

void NotificationUtil::CameraParentMove(float distance) {
    Post<MessageType::CameraParentMove>(distance);
}

void NotificationUtil::UpdateCameraControllerSpeed(float speed, float positionZ) {
    Post<MessageType::UpdateCameraControllerSpeed>(speed, positionZ);
}

void NotificationUtil::BuffAdd(BuffType type) {
    Post<MessageType::BuffAdd>(type);
}

void NotificationUtil::BuffCallBack(MessageType message, BuffType type) {
    // Works for the eight messages that carry BuffCallBackEventArgs, BuffAdd among them. BuffStart
    // is accepted, for example, while ChangeScene throws std::bad_cast.
    NotificationCenter::GetInstance()->Post<BuffCallBackEventArgs>(message, type);
}

void NotificationUtil::CheckLevelLayerUpdate(float curCharacterPositionX) {
    Post<MessageType::CheckLevelLayerUpdate>(curCharacterPositionX);
}

void NotificationUtil::ActivityAi(Ai* ai) {
    // Activation and deactivation share one message, so handlers must read the first argument to
    // tell them apart.
    Post<MessageType::AiActivityChange>(AiActivityChange::ActivityAi, ai);
}

void NotificationUtil::DeActivityAi(Ai* ai) {
    Post<MessageType::AiActivityChange>(AiActivityChange::DisactiveAi, ai);
}

void NotificationUtil::CharacterControllerChangeZSpeed(float changeToSpeed) {
    Post<MessageType::CharacterControllerChangeZSpeed>(changeToSpeed);
}

void NotificationUtil::CharacterControllerChangeZPostion(float changeToDistance) {
    Post<MessageType::CharacterControllerChangeZPostion>(changeToDistance);
}

void NotificationUtil::Edu3DSelectTheme(int selectId) {
    // The three Edu3D selections share a payload type holding just the id passed here, so a
    // handler tells them apart by the message it was added for.
    Post<MessageType::Edu3DSelectTheme>(selectId);
}

void NotificationUtil::Edu3DSelectCharacter(int selectId) {
    Post<MessageType::Edu3DSelectCharacter>(selectId);
}

void NotificationUtil::Edu3DSelectThemeCollectCoin(int selectId) {
    Post<MessageType::Edu3DSelectThemeCollectCoin>(selectId);
}

void NotificationUtil::EduCameraOffset(const glm::vec3& offset) {
    Post<MessageType::EduCameraOffset>(offset);
}

void NotificationUtil::CatchNewCharacter(int newCharacterId) {
    Post<MessageType::CatchNewCharacter>(newCharacterId);
}

void NotificationUtil::ChangeScene(SceneType type) {
    Post<MessageType::ChangeScene>(type);
}

void NotificationUtil::OnHideLayerObj(UiLayerType type) {
    Post<MessageType::HideLayerObj>(type);
}
