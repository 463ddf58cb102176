#include "frame/NotificationUtil.h"

#include "frame/EventArgs.h"
#include "frame/GlobalStringConst.h"
#include "frame/NotificationCenter.h"
#include "services/AudioType.h"
#include "ui/UiManager.h"

namespace {

// Takes the message's payload as its class (a payload of another class is an
// invalid-cast failure before anything is posted), fills it and posts it.
template <class Payload, class... Args>
void Post(MessageType message, Args&&... args) {
    INotificationCenter* bus = NotificationCenter::GetInstance();
    Payload& payload = dynamic_cast<Payload&>(*bus->LoadEventArgs(message));
    payload.Init(std::forward<Args>(args)...);
    bus->PostNotification(message, nullptr, &payload);
}

} // namespace

void NotificationUtil::NoArgsMessage(MessageType message) {
    NotificationCenter::GetInstance()->PostNotification(message);
}

void NotificationUtil::ButtonClick(std::string_view buttonName) {
    const auto it = GlobalStringConst::ButtonMessageDic.find(buttonName);
    if (it != GlobalStringConst::ButtonMessageDic.end()) {
        NoArgsMessage(it->second);
    }
}

void NotificationUtil::ButtonClickWithState(std::string_view buttonName, int state) {
    const auto it = GlobalStringConst::ButtonMessageDic.find(buttonName);
    if (it != GlobalStringConst::ButtonMessageDic.end()) {
        Post<ButtonClickEventArgs>(it->second, state);
    }
}

void NotificationUtil::PlayButtonClickSound() {
    SoundChange(GlobalStringConst::GetString(AudioType::UIButton), AudioChangeType::AudioAdd,
                UiManager::Instance()->UICamera);
}

void NotificationUtil::SoundChange(std::string_view soundName, AudioChangeType type,
                                   engine::Transform* parent) {
    Post<AudioChangeEventArgs>(MessageType::SoundChange, type, parent, soundName);
}

void NotificationUtil::CharacterQueueAdd(int characterElementId) {
    Post<CharacterQueueAddEventArgs>(MessageType::CharacterQueueAdd, characterElementId);
}

void NotificationUtil::CharacterQueueMinus(int id, CharacterQueueMinusType minusType) {
    Post<CharacterQueueMinusEventArgs>(MessageType::CharacterQueueMinus, id, minusType);
}

void NotificationUtil::CharacterRecordAdd(CharacterElementTempRecord* newRecord) {
    Post<CharacterRecordAddEventArgs>(MessageType::CharacterRecordAdd, newRecord);
}

void NotificationUtil::CharacterCollider(int id, engine::Collider* collider, MessageType messageType) {
    Post<CharacterColliderEventArgs>(messageType, id, collider);
}

void NotificationUtil::HideCharacterElement(int elementId) {
    Post<HideCharacterElementEventArgs>(MessageType::HideCharacterElement, elementId);
}

void NotificationUtil::BullColliderCharacter(int bullId, engine::Collider* collider, BullFlyState state) {
    Post<BullColliderCharacterEventArgs>(MessageType::BullColliderCharacter, bullId, collider, state);
}

void NotificationUtil::BullFly(int bullId, BullFlyState flyState) {
    Post<BullFlyEventArgs>(MessageType::BullFly, bullId, flyState);
}

void NotificationUtil::ChomperColliderCharacter(int chomperId, engine::Collider* collider) {
    Post<ChomperColliderCharacterEventArgs>(MessageType::ChomperColliderCharacter, chomperId, collider);
}

void NotificationUtil::ChomperDead(int chomperId) {
    Post<ChomperDeadEventArgs>(MessageType::ChomperDead, chomperId);
}

void NotificationUtil::SharkColliderCharacter(int sharkId, engine::Collider* collider) {
    Post<SharkColliderCharacterEventArgs>(MessageType::SharkColliderCharacter, sharkId, collider);
}

void NotificationUtil::SharkDead(int sharkId) {
    Post<SharkDeadEventArgs>(MessageType::SharkDead, sharkId);
}

void NotificationUtil::MammothColliderCharacter(int mammothId, engine::Collider* collider) {
    Post<MammothColliderCharacterEventArgs>(MessageType::MammothColliderCharacter, mammothId, collider);
}

void NotificationUtil::MammothDead(int mammothId) {
    Post<MammothDeadEventArgs>(MessageType::MammothDead, mammothId);
}

void NotificationUtil::ShowNextCharacter(const glm::vec3& newPosition, const glm::quat& newRotation,
                                         CharacterCageAi* myCageAi) {
    Post<ShowNextCharacterEventArgs>(MessageType::ShowNextCharacter, newPosition, newRotation, myCageAi);
}

void NotificationUtil::UpdateCharacterStateCache(const glm::vec3& newPosition, const glm::quat& newRotation) {
    Post<UpdateCharacterStateCacheEventArgs>(MessageType::UpdateCharacterStateCache, newPosition,
                                             newRotation);
}

void NotificationUtil::BulletColliderCharacter(engine::Collider* collider) {
    Post<BulletColliderCharacterEventArgs>(MessageType::BulletColliderCharacter, collider);
}

void NotificationUtil::CameraParentMove(float distance) {
    Post<CameraParentMoveEventArgs>(MessageType::CameraParentMove, distance);
}

void NotificationUtil::UpdateCameraControllerSpeed(float speed, float positionZ) {
    Post<UpdateCameraControllerSpeedEventArgs>(MessageType::UpdateCameraControllerSpeed, speed, positionZ);
}

void NotificationUtil::BuffAdd(BuffType type) {
    Post<BuffCallBackEventArgs>(MessageType::BuffAdd, type);
}

void NotificationUtil::BuffCallBack(MessageType message, BuffType type) {
    Post<BuffCallBackEventArgs>(message, type);
}

void NotificationUtil::CheckLevelLayerUpdate(float curCharacterPositionX) {
    Post<CheckLevelLayerUpdateEventArgs>(MessageType::CheckLevelLayerUpdate, curCharacterPositionX);
}

void NotificationUtil::ActivityAi(Ai* ai) {
    Post<AiActivityChangeEventArgs>(MessageType::AiActivityChange, AiActivityChange::ActivityAi, ai);
}

void NotificationUtil::DeActivityAi(Ai* ai) {
    Post<AiActivityChangeEventArgs>(MessageType::AiActivityChange, AiActivityChange::DisactiveAi, ai);
}

void NotificationUtil::CharacterControllerChangeZSpeed(float changeToSpeed) {
    Post<CharacterControllerChangeZSpeedEventArgs>(MessageType::CharacterControllerChangeZSpeed,
                                                   changeToSpeed);
}

void NotificationUtil::CharacterControllerChangeZPostion(float changeToDistance) {
    Post<CharacterControllerChangeZPstionEventArgs>(MessageType::CharacterControllerChangeZPostion,
                                                    changeToDistance);
}

void NotificationUtil::Edu3DSelectTheme(int selectId) {
    Post<Edu3DSelectEventArgs>(MessageType::Edu3DSelectTheme, selectId);
}

void NotificationUtil::Edu3DSelectCharacter(int selectId) {
    Post<Edu3DSelectEventArgs>(MessageType::Edu3DSelectCharacter, selectId);
}

void NotificationUtil::Edu3DSelectThemeCollectCoin(int selectId) {
    Post<Edu3DSelectEventArgs>(MessageType::Edu3DSelectThemeCollectCoin, selectId);
}

void NotificationUtil::EduCameraOffset(const glm::vec3& offset) {
    Post<UpdateEduCameraOffsetEventArgs>(MessageType::EduCameraOffset, offset);
}

void NotificationUtil::CatchNewCharacter(int newCharacterId) {
    Post<CatchNewCharacterEventArgs>(MessageType::CatchNewCharacter, newCharacterId);
}

void NotificationUtil::ChangeScene(SceneType type) {
    Post<ChangeSceneEventArgs>(MessageType::ChangeScene, type);
}

void NotificationUtil::OnHideLayerObj(UiLayerType type) {
    Post<HideLayerObjEventArgs>(MessageType::HideLayerObj, type);
}
