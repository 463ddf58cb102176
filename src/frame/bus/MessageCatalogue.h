// Which payload each message carries: the one place that says it. Handlers and posts
// are checked against it when they compile, and the payload pool makes each message's
// payloads from it. A message not listed here carries no payload.
#pragma once

#include "frame/bus/EventArgs.h"
#include "frame/bus/MessageType.h"

#include <array>
#include <type_traits>
#include <utility>

// The unspecialised template is the fallback: a message with no entry below resolves to
// EmptyEventArgs, the marker that the checks further down read as "no payload". An entry must come
// before anything that asks for its message's payload, because a specialisation after first use is
// ill-formed.
template <MessageType Message>
struct MessagePayload {
    using Type = EmptyEventArgs;
};

// A use of this macro writes an explicit specialisation, so an unknown message name or a message
// listed twice stops the build. BuffAdd with BuffCallBackEventArgs, for example, makes
// MessagePayload<MessageType::BuffAdd>::Type that class. The closing semicolon is part of the
// macro, so the entries have none.
#define TAGALONG_MESSAGE_PAYLOAD(message, payload)                                                           \
    template <>                                                                                              \
    struct MessagePayload<MessageType::message> {                                                            \
        using Type = payload;                                                                                \
    };

// Messages may share a payload type, as the button messages share ButtonClickEventArgs. The bus
// passes payloads on as RecyclableEventArgs pointers, so a type listed here must derive from that
// class. Adding an entry also changes how its message may be posted: PostNotification without a
// payload then throws std::logic_error, so its callers have to move to a typed post in the same
// change.
TAGALONG_MESSAGE_PAYLOAD(EduGameSelectThemeChange, ButtonClickEventArgs)
TAGALONG_MESSAGE_PAYLOAD(EduGameSelectCharacterChange, ButtonClickEventArgs)
TAGALONG_MESSAGE_PAYLOAD(EduCameraOffset, UpdateEduCameraOffsetEventArgs)
TAGALONG_MESSAGE_PAYLOAD(Edu3DSelectTheme, Edu3DSelectEventArgs)
TAGALONG_MESSAGE_PAYLOAD(Edu3DSelectCharacter, Edu3DSelectEventArgs)
TAGALONG_MESSAGE_PAYLOAD(Edu3DSelectThemeCollectCoin, Edu3DSelectEventArgs)
TAGALONG_MESSAGE_PAYLOAD(EduSelectCharacterType, ButtonClickEventArgs)
TAGALONG_MESSAGE_PAYLOAD(EduPartyGuess, ButtonClickEventArgs)
TAGALONG_MESSAGE_PAYLOAD(CharacterControllerChangeZSpeed, CharacterControllerChangeZSpeedEventArgs)
TAGALONG_MESSAGE_PAYLOAD(CharacterControllerChangeZPostion, CharacterControllerChangeZPstionEventArgs)
TAGALONG_MESSAGE_PAYLOAD(CharacterCollider, CharacterColliderEventArgs)
TAGALONG_MESSAGE_PAYLOAD(CharacterQueueAdd, CharacterQueueAddEventArgs)
TAGALONG_MESSAGE_PAYLOAD(CharacterQueueMinus, CharacterQueueMinusEventArgs)
TAGALONG_MESSAGE_PAYLOAD(HideCharacterElement, HideCharacterElementEventArgs)
TAGALONG_MESSAGE_PAYLOAD(BullColliderCharacter, BullColliderCharacterEventArgs)
TAGALONG_MESSAGE_PAYLOAD(BullFly, BullFlyEventArgs)
TAGALONG_MESSAGE_PAYLOAD(ChomperColliderCharacter, ChomperColliderCharacterEventArgs)
TAGALONG_MESSAGE_PAYLOAD(ChomperDead, ChomperDeadEventArgs)
TAGALONG_MESSAGE_PAYLOAD(SharkColliderCharacter, SharkColliderCharacterEventArgs)
TAGALONG_MESSAGE_PAYLOAD(SharkDead, SharkDeadEventArgs)
TAGALONG_MESSAGE_PAYLOAD(MammothColliderCharacter, MammothColliderCharacterEventArgs)
TAGALONG_MESSAGE_PAYLOAD(MammothDead, MammothDeadEventArgs)
TAGALONG_MESSAGE_PAYLOAD(ShowNextCharacter, ShowNextCharacterEventArgs)
TAGALONG_MESSAGE_PAYLOAD(UpdateCharacterStateCache, UpdateCharacterStateCacheEventArgs)
TAGALONG_MESSAGE_PAYLOAD(CharacterRecordAdd, CharacterRecordAddEventArgs)
TAGALONG_MESSAGE_PAYLOAD(BulletColliderCharacter, BulletColliderCharacterEventArgs)
TAGALONG_MESSAGE_PAYLOAD(CameraParentMove, CameraParentMoveEventArgs)
TAGALONG_MESSAGE_PAYLOAD(UpdateCameraControllerSpeed, UpdateCameraControllerSpeedEventArgs)
TAGALONG_MESSAGE_PAYLOAD(EffectAdd, EffectAddEventArgs)
TAGALONG_MESSAGE_PAYLOAD(BuffAdd, BuffCallBackEventArgs)
TAGALONG_MESSAGE_PAYLOAD(BuffStart, BuffCallBackEventArgs)
TAGALONG_MESSAGE_PAYLOAD(BuffStartAnimatorStart, BuffCallBackEventArgs)
TAGALONG_MESSAGE_PAYLOAD(BuffStartAnimatorFinish, BuffCallBackEventArgs)
TAGALONG_MESSAGE_PAYLOAD(BuffStartRecovery, BuffCallBackEventArgs)
TAGALONG_MESSAGE_PAYLOAD(BuffEnd, BuffCallBackEventArgs)
TAGALONG_MESSAGE_PAYLOAD(BuffEndAnimatorStart, BuffCallBackEventArgs)
TAGALONG_MESSAGE_PAYLOAD(BuffEndAnimatorFinish, BuffCallBackEventArgs)
TAGALONG_MESSAGE_PAYLOAD(SoundChange, AudioChangeEventArgs)
TAGALONG_MESSAGE_PAYLOAD(ChangeScene, ChangeSceneEventArgs)
TAGALONG_MESSAGE_PAYLOAD(CheckLevelLayerUpdate, CheckLevelLayerUpdateEventArgs)
TAGALONG_MESSAGE_PAYLOAD(AiActivityChange, AiActivityChangeEventArgs)
TAGALONG_MESSAGE_PAYLOAD(HandleSwitch, ButtonClickEventArgs)
TAGALONG_MESSAGE_PAYLOAD(LanguageSwitch, ButtonClickEventArgs)
TAGALONG_MESSAGE_PAYLOAD(ShowAchievementUI, ButtonClickEventArgs)
TAGALONG_MESSAGE_PAYLOAD(ShowRankUI, ButtonClickEventArgs)
TAGALONG_MESSAGE_PAYLOAD(ConnectUs, ButtonClickEventArgs)
TAGALONG_MESSAGE_PAYLOAD(ChangeMission, ButtonClickEventArgs)
TAGALONG_MESSAGE_PAYLOAD(SharePoster, ButtonClickEventArgs)
TAGALONG_MESSAGE_PAYLOAD(WatchAd, ButtonClickEventArgs)
TAGALONG_MESSAGE_PAYLOAD(CatchNewCharacter, CatchNewCharacterEventArgs)
TAGALONG_MESSAGE_PAYLOAD(QuickHatch, ButtonClickEventArgs)
TAGALONG_MESSAGE_PAYLOAD(QuickCollectVending, ButtonClickEventArgs)
TAGALONG_MESSAGE_PAYLOAD(QuickLevelUpVending, ButtonClickEventArgs)
TAGALONG_MESSAGE_PAYLOAD(HideLayerObj, HideLayerObjEventArgs)

#undef TAGALONG_MESSAGE_PAYLOAD

template <MessageType Message>
using PayloadOf = typename MessagePayload<Message>::Type;

// The comparison is for the exact type: a class derived from EmptyEventArgs would count as a
// payload, while an entry naming EmptyEventArgs itself would not.
template <MessageType Message>
inline constexpr bool CarriesPayload = !std::is_same_v<PayloadOf<Message>, EmptyEventArgs>;

// The same answers for a message known only when the game runs.
namespace message_catalogue_detail {
// Expands the indices 0 to MessageCount - 1 into one bool per message. For BuffCallBackEventArgs
// the result is true at the eight Buff messages listed above and false elsewhere.
template <class Payload, std::size_t... I>
constexpr std::array<bool, MessageCount> Carrying(std::index_sequence<I...>) {
    return {std::is_same_v<PayloadOf<static_cast<MessageType>(I)>, Payload>...};
}
} // namespace message_catalogue_detail

// True when the catalogue gives the message exactly this payload type.
template <class Payload>
bool MessageCarries(MessageType message) {
    // Each payload type gets its own table, built at compile time, so a check while the game runs
    // costs one comparison and one array read.
    static constexpr std::array<bool, MessageCount> carrying =
        message_catalogue_detail::Carrying<Payload>(std::make_index_sequence<MessageCount>{});
    // A negative value would convert to a very large unsigned index, so the single upper bound
    // below covers both ends of the range.
    const auto index = static_cast<std::size_t>(message);
    // The bound has to be tested first, because operator[] on std::array does not check its index.
    return index < carrying.size() && carrying[index];
}

// Run-time counterpart of CarriesPayload, used when a post without a payload has to be refused.
inline bool MessageCarriesPayload(MessageType message) {
    // The range test cannot be left to MessageCarries. That returns false outside the table, and
    // its negation would then report a value such as MessageCount itself as carrying a payload.
    return static_cast<std::size_t>(message) < MessageCount && !MessageCarries<EmptyEventArgs>(message);
}
