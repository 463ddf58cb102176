// The payload classes of the messages that carry data, one per payload kind. Each sets
// its message and defaults in its constructor, takes its fields in Init, and restores
// the defaults in Recycle. References to engine and game objects are non-owning and
// live only as long as the post.
#pragma once

#include "frame/bus/NotificationUtil.h"
#include "frame/bus/RecyclableEventArgs.h"
#include "frame/types/AiActivityChange.h"
#include "frame/types/AudioChangeType.h"
#include "frame/types/BuffType.h"
#include "frame/types/BullFlyState.h"
#include "frame/types/CharacterQueueMinusType.h"
#include "frame/types/SceneType.h"
#include "frame/types/UiLayerType.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>

namespace engine {
// Pointers are all this header needs of these types, so forward declarations are enough. Code that
// looks inside a payload's collider or transform must include the full type itself.
class Collider;
class Transform;
} // namespace engine
class Ai;
class CharacterCageAi;
class CharacterElementTempRecord;
struct PrefabElement;

// The quaternion constructor takes w first, so this is w = 1 with no rotation. An all-zero
// quaternion would not be a valid rotation, which is why the pose payloads reset to this value.
inline const glm::quat IdentityRotation{1.0f, 0.0f, 0.0f, 0.0f};

// The message is a constructor argument, so one class can serve several button messages. State is
// -1 while no click has been stored.
class ButtonClickEventArgs final : public RecyclableEventArgs {
public:
    explicit ButtonClickEventArgs(::MessageType message) : RecyclableEventArgs(message) {}
    void Init(int state) { State = state; }
    void Recycle() override { State = -1; }
    int State = -1;
};

// The poster chooses the message, as for button clicks. A SelectId of -1 means that no selection
// has been stored.
class Edu3DSelectEventArgs final : public RecyclableEventArgs {
public:
    explicit Edu3DSelectEventArgs(::MessageType message) : RecyclableEventArgs(message) {}
    void Init(int selectId) { SelectId = selectId; }
    void Recycle() override { SelectId = -1; }
    int SelectId = -1;
};

class UpdateEduCameraOffsetEventArgs final : public RecyclableEventArgs {
public:
    UpdateEduCameraOffsetEventArgs() : RecyclableEventArgs(::MessageType::EduCameraOffset) {}
    // The offset is copied, so the caller may pass a temporary.
    void Init(const glm::vec3& offset) { NewOffset = offset; }
    void Recycle() override { NewOffset = glm::vec3(0.0f); }
    glm::vec3 NewOffset{0.0f};
};

// The idle value is 0, not a neutral scale of 1, so Init has to run before the payload is posted.
class CharacterControllerChangeZSpeedEventArgs final : public RecyclableEventArgs {
public:
    CharacterControllerChangeZSpeedEventArgs()
        : RecyclableEventArgs(::MessageType::CharacterControllerChangeZSpeed) {}
    void Init(float speedScale) { ChangeToSpeedScale = speedScale; }
    void Recycle() override { ChangeToSpeedScale = 0.0f; }
    float ChangeToSpeedScale = 0.0f;
};

class CharacterControllerChangeZPstionEventArgs final : public RecyclableEventArgs {
public:
    CharacterControllerChangeZPstionEventArgs()
        : RecyclableEventArgs(::MessageType::CharacterControllerChangeZPostion) {}
    // The distance is stored as given, with no range check or clamping, so any limit is up to the
    // poster or the receiver.
    void Init(float distance) { ChangeToDistance = distance; }
    void Recycle() override { ChangeToDistance = 0.0f; }
    float ChangeToDistance = 0.0f;
};

class CharacterColliderEventArgs final : public RecyclableEventArgs {
public:
    // The default argument covers the usual character hit, while another message can reuse the
    // same id and collider payload.
    explicit CharacterColliderEventArgs(::MessageType message = ::MessageType::CharacterCollider)
        : RecyclableEventArgs(message) {}
    // The parameter type needs its engine:: prefix, because inside this class plain Collider names
    // the field.
    void Init(int id, engine::Collider* collider) {
        CharacterElementId = id;
        Collider = collider;
    }
    // Clearing the pointer matters as much as clearing the id: the collider may be destroyed
    // before the payload is used again, and a stale pointer would not show that.
    void Recycle() override {
        CharacterElementId = -1;
        Collider = nullptr;
    }
    int CharacterElementId = -1;
    engine::Collider* Collider = nullptr;
};

// The payload of messages that carry one character element id.
template <::MessageType Message>
class CharacterElementIdEventArgs final : public RecyclableEventArgs {
public:
    // The message is a template argument, so each alias below is a separate type that needs no
    // constructor argument and cannot be built with the wrong message. A new message that carries
    // just an element id needs one more alias.
    CharacterElementIdEventArgs() : RecyclableEventArgs(Message) {}
    void Init(int id) { CharacterElementId = id; }
    void Recycle() override { CharacterElementId = -1; }
    int CharacterElementId = -1;
};
using CharacterQueueAddEventArgs = CharacterElementIdEventArgs<::MessageType::CharacterQueueAdd>;
using HideCharacterElementEventArgs = CharacterElementIdEventArgs<::MessageType::HideCharacterElement>;

class CharacterQueueMinusEventArgs final : public RecyclableEventArgs {
public:
    CharacterQueueMinusEventArgs() : RecyclableEventArgs(::MessageType::CharacterQueueMinus) {}
    void Init(int id, CharacterQueueMinusType type) {
        CharacterElementId = id;
        QueueMinusType = type;
    }
    // CharacterDead is an ordinary reason as well as the reset value, so the id of -1, not the
    // type, tells an idle payload from a filled one.
    void Recycle() override {
        CharacterElementId = -1;
        QueueMinusType = CharacterQueueMinusType::CharacterDead;
    }
    int CharacterElementId = -1;
    CharacterQueueMinusType QueueMinusType = CharacterQueueMinusType::CharacterDead;
};

class BullColliderCharacterEventArgs final : public RecyclableEventArgs {
public:
    BullColliderCharacterEventArgs() : RecyclableEventArgs(::MessageType::BullColliderCharacter) {}
    // The flight state is stored by value at the moment of posting, so a receiver sees the state
    // at the hit even if the bull changes state afterwards.
    void Init(int bullId, engine::Collider* collider, BullFlyState state) {
        BullId = bullId;
        Collider = collider;
        FlyState = state;
    }
    void Recycle() override {
        BullId = -1;
        FlyState = BullFlyState::NotFly;
        Collider = nullptr;
    }
    int BullId = -1;
    BullFlyState FlyState = BullFlyState::NotFly;
    engine::Collider* Collider = nullptr;
};

// Carries the bull's id and flight state without a collider, so it can be posted when nothing has
// been hit.
class BullFlyEventArgs final : public RecyclableEventArgs {
public:
    BullFlyEventArgs() : RecyclableEventArgs(::MessageType::BullFly) {}
    void Init(int bullId, BullFlyState state) {
        BullId = bullId;
        FlyState = state;
    }
    // Both fields must be reset together, or a reused payload could pair a new id with an old
    // flight state.
    void Recycle() override {
        BullId = -1;
        FlyState = BullFlyState::NotFly;
    }
    int BullId = -1;
    BullFlyState FlyState = BullFlyState::NotFly;
};

class ChomperColliderCharacterEventArgs final : public RecyclableEventArgs {
public:
    ChomperColliderCharacterEventArgs() : RecyclableEventArgs(::MessageType::ChomperColliderCharacter) {}
    // Argument order is enemy id first, then the collider; the shark and mammoth versions follow
    // the same order.
    void Init(int id, engine::Collider* collider) {
        ChomperId = id;
        Collider = collider;
    }
    void Recycle() override {
        ChomperId = -1;
        Collider = nullptr;
    }
    int ChomperId = -1;
    engine::Collider* Collider = nullptr;
};

// The id alone is passed, so a receiver that needs the chomper itself has to look it up, and no
// pointer can outlive it.
class ChomperDeadEventArgs final : public RecyclableEventArgs {
public:
    ChomperDeadEventArgs() : RecyclableEventArgs(::MessageType::ChomperDead) {}
    void Init(int id) { ChomperId = id; }
    void Recycle() override { ChomperId = -1; }
    int ChomperId = -1;
};

// Has the same shape as the chomper payload but its own type and message, so a handler that casts
// to the wrong one would read a field with another meaning.
class SharkColliderCharacterEventArgs final : public RecyclableEventArgs {
public:
    SharkColliderCharacterEventArgs() : RecyclableEventArgs(::MessageType::SharkColliderCharacter) {}
    void Init(int id, engine::Collider* collider) {
        SharkId = id;
        Collider = collider;
    }
    void Recycle() override {
        SharkId = -1;
        Collider = nullptr;
    }
    int SharkId = -1;
    engine::Collider* Collider = nullptr;
};

// Like the other death payloads, it holds no reference to the dead enemy, just its id, with -1
// when idle.
class SharkDeadEventArgs final : public RecyclableEventArgs {
public:
    SharkDeadEventArgs() : RecyclableEventArgs(::MessageType::SharkDead) {}
    void Init(int id) { SharkId = id; }
    void Recycle() override { SharkId = -1; }
    int SharkId = -1;
};

class MammothColliderCharacterEventArgs final : public RecyclableEventArgs {
public:
    MammothColliderCharacterEventArgs() : RecyclableEventArgs(::MessageType::MammothColliderCharacter) {}
    void Init(int id, engine::Collider* collider) {
        MammothId = id;
        Collider = collider;
    }
    // The reset drops both the id and the borrowed collider, so a mammoth hit leaves nothing
    // behind for the next post.
    void Recycle() override {
        MammothId = -1;
        Collider = nullptr;
    }
    int MammothId = -1;
    engine::Collider* Collider = nullptr;
};

// MammothId has to be read while the message is being handled; after Recycle it is -1.
class MammothDeadEventArgs final : public RecyclableEventArgs {
public:
    MammothDeadEventArgs() : RecyclableEventArgs(::MessageType::MammothDead) {}
    void Init(int id) { MammothId = id; }
    void Recycle() override { MammothId = -1; }
    int MammothId = -1;
};

class ShowNextCharacterEventArgs final : public RecyclableEventArgs {
public:
    ShowNextCharacterEventArgs() : RecyclableEventArgs(::MessageType::ShowNextCharacter) {}
    // Position and rotation are copied, but the cage is kept as a bare pointer, so it must stay
    // alive until the receivers are done.
    void Init(const glm::vec3& position, const glm::quat& rotation, CharacterCageAi* cage) {
        NewPosition = position;
        NewRotation = rotation;
        MyCageAi = cage;
    }
    // The rotation goes back to the identity and the cage to null, which makes the reset payload
    // equal to a newly built one.
    void Recycle() override {
        NewPosition = glm::vec3(0.0f);
        NewRotation = IdentityRotation;
        MyCageAi = nullptr;
    }
    glm::vec3 NewPosition{0.0f};
    glm::quat NewRotation = IdentityRotation;
    CharacterCageAi* MyCageAi = nullptr;
};

// Holds a full pose by value, so later movement of the object it was taken from does not change
// what receivers read.
class UpdateCharacterStateCacheEventArgs final : public RecyclableEventArgs {
public:
    UpdateCharacterStateCacheEventArgs() : RecyclableEventArgs(::MessageType::UpdateCharacterStateCache) {}
    void Init(const glm::vec3& position, const glm::quat& rotation) {
        NewPosition = position;
        NewRotation = rotation;
    }
    void Recycle() override {
        NewPosition = glm::vec3(0.0f);
        NewRotation = IdentityRotation;
    }
    glm::vec3 NewPosition{0.0f};
    glm::quat NewRotation = IdentityRotation;
};

class CharacterRecordAddEventArgs final : public RecyclableEventArgs {
public:
    CharacterRecordAddEventArgs() : RecyclableEventArgs(::MessageType::CharacterRecordAdd) {}
    // The record is passed by pointer, not copied: receivers see the poster's own object, and
    // changes made through NewRecord reach it.
    void Init(CharacterElementTempRecord* record) { NewRecord = record; }
    void Recycle() override { NewRecord = nullptr; }
    CharacterElementTempRecord* NewRecord = nullptr;
};

// The hit carries the collider but no bullet id, so a receiver cannot tell from the payload which
// bullet it was.
class BulletColliderCharacterEventArgs final : public RecyclableEventArgs {
public:
    BulletColliderCharacterEventArgs() : RecyclableEventArgs(::MessageType::BulletColliderCharacter) {}
    void Init(engine::Collider* collider) { Collider = collider; }
    void Recycle() override { Collider = nullptr; }
    engine::Collider* Collider = nullptr;
};

class CameraParentMoveEventArgs final : public RecyclableEventArgs {
public:
    CameraParentMoveEventArgs() : RecyclableEventArgs(::MessageType::CameraParentMove) {}
    // One plain float is passed on unchanged; 0 is both the idle value and a possible real one, so
    // it cannot serve as a sign that Init was skipped.
    void Init(float value) { ChangeValue = value; }
    void Recycle() override { ChangeValue = 0.0f; }
    float ChangeValue = 0.0f;
};

class UpdateCameraControllerSpeedEventArgs final : public RecyclableEventArgs {
public:
    UpdateCameraControllerSpeedEventArgs()
        : RecyclableEventArgs(::MessageType::UpdateCameraControllerSpeed) {}
    // Speed and z position travel together, so a receiver gets a matching pair from the same
    // moment. Both are floats, and swapped arguments would compile without complaint.
    void Init(float speed, float positionZ) {
        NewSpeed = speed;
        PositionZ = positionZ;
    }
    void Recycle() override {
        NewSpeed = 0.0f;
        PositionZ = 0.0f;
    }
    float NewSpeed = 0.0f;
    float PositionZ = 0.0f;
};

// The room a payload that names an asset keeps for the name from its making (names run to a
// few dozen bytes), so that a prepared one carries any name without allocating.
inline constexpr std::size_t AssetNameRoom = 64;

class EffectAddEventArgs final : public RecyclableEventArgs {
public:
    EffectAddEventArgs() : RecyclableEventArgs(::MessageType::EffectAdd) {
        // Reserving here moves the one allocation to construction. A name of up to 64 characters
        // then fits in Init without growing the string.
        EffectName.reserve(AssetNameRoom);
    }
    // Takes the effect from the effect pools, placed at the pose (a local one under
    // `parent` when given); NewEffect stays null when there is none to take.
    void Init(std::string_view effectName, const glm::vec3& position, const glm::quat& rotation,
              float keepTime, engine::Transform* parent) {
        EffectName.assign(effectName);
        // Init does more than store values: each call takes an effect, so it should run once per
        // post. A second call would overwrite NewEffect and lose the first effect's pointer.
        NewEffect = NotificationUtil::SpawnEffect(effectName, position, rotation, parent);
        KeepTime = keepTime;
    }
    // The pointer is dropped without releasing the effect, which outlives the payload; giving it
    // back is up to whoever received it. Clearing the name keeps its storage for the next one.
    void Recycle() override {
        EffectName.clear();
        NewEffect = nullptr;
        KeepTime = 0.0f;
    }
    std::string EffectName;
    PrefabElement* NewEffect = nullptr;
    float KeepTime = 0.0f;
};

class BuffCallBackEventArgs final : public RecyclableEventArgs {
public:
    explicit BuffCallBackEventArgs(::MessageType message) : RecyclableEventArgs(message) {}
    // The field has the same name as its enum, so the type needs the leading :: to be found inside
    // the class.
    void Init(::BuffType type) { BuffType = type; }
    // The reset value is a real buff type, so the field cannot show whether Init has run.
    void Recycle() override { BuffType = ::BuffType::GlobalGodBuff; }
    ::BuffType BuffType = ::BuffType::GlobalGodBuff;
};

class AudioChangeEventArgs final : public RecyclableEventArgs {
public:
    explicit AudioChangeEventArgs(::MessageType message = ::MessageType::SoundChange)
        : RecyclableEventArgs(message) {
        // As with effect names, the room is made once, so filling in an id of ordinary length does
        // not allocate during play.
        AudioId.reserve(AssetNameRoom);
    }
    void Init(AudioChangeType type, engine::Transform* parent, std::string_view audioId) {
        ChangeType = type;
        NewParent = parent;
        // The characters are copied, so the view passed in needs to stay valid just for this call.
        AudioId.assign(audioId);
    }
    // NewParent goes back to null, which is also what a poster passes for a sound without a parent
    // transform.
    void Recycle() override {
        ChangeType = AudioChangeType::AudioAdd;
        NewParent = nullptr;
        AudioId.clear();
    }
    AudioChangeType ChangeType = AudioChangeType::AudioAdd;
    engine::Transform* NewParent = nullptr;
    std::string AudioId;
};

class ChangeSceneEventArgs final : public RecyclableEventArgs {
public:
    ChangeSceneEventArgs() : RecyclableEventArgs(::MessageType::ChangeScene) {}
    // The leading :: separates the global enum from the field of the same name. Init just records
    // the target; the switch itself is left to the receivers.
    void Init(::SceneType type) { SceneType = type; }
    void Recycle() override { SceneType = ::SceneType::AppLoaddingScene; }
    ::SceneType SceneType = ::SceneType::AppLoaddingScene;
};

class CheckLevelLayerUpdateEventArgs final : public RecyclableEventArgs {
public:
    CheckLevelLayerUpdateEventArgs() : RecyclableEventArgs(::MessageType::CheckLevelLayerUpdate) {}
    // The x position is a snapshot taken by the poster, so receivers of one post all compare
    // against the same value.
    void Init(float positionX) { CurCharacterControllerPositionX = positionX; }
    void Recycle() override { CurCharacterControllerPositionX = 0.0f; }
    float CurCharacterControllerPositionX = 0.0f;
};

class AiActivityChangeEventArgs final : public RecyclableEventArgs {
public:
    AiActivityChangeEventArgs() : RecyclableEventArgs(::MessageType::AiActivityChange) {}
    // The change and the object it concerns are set together. The Ai is borrowed, so a receiver
    // that keeps it past the post must track its lifetime itself.
    void Init(AiActivityChange type, Ai* ai) {
        ChangeType = type;
        AiElement = ai;
    }
    // ActivityAi is a working value too, so a null AiElement is what marks the payload as idle.
    void Recycle() override {
        ChangeType = AiActivityChange::ActivityAi;
        AiElement = nullptr;
    }
    AiActivityChange ChangeType = AiActivityChange::ActivityAi;
    Ai* AiElement = nullptr;
};

// Carries the id of the caught character, not an element id as in the queue messages, so the two
// must not be mixed up.
class CatchNewCharacterEventArgs final : public RecyclableEventArgs {
public:
    CatchNewCharacterEventArgs() : RecyclableEventArgs(::MessageType::CatchNewCharacter) {}
    void Init(int id) { NewCharacterId = id; }
    void Recycle() override { NewCharacterId = -1; }
    int NewCharacterId = -1;
};

class HideLayerObjEventArgs final : public RecyclableEventArgs {
public:
    HideLayerObjEventArgs() : RecyclableEventArgs(::MessageType::HideLayerObj) {}
    void Init(UiLayerType type) { Type = type; }
    // The idle value is UiLayerTypeCount, so Type should be used to pick a layer only after Init
    // has set it.
    void Recycle() override { Type = UiLayerType::UiLayerTypeCount; }
    UiLayerType Type = UiLayerType::UiLayerTypeCount;
};
