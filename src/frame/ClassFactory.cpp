#include "frame/ClassFactory.h"

#include "data/CharacterData.h"
#include "data/GameData.h"
#include "data/MissionData.h"
#include "data/MissionIntArrayDataGoal.h"
#include "data/MissionIntDataGoal.h"
#include "data/PartyData.h"
#include "data/PopularityData.h"
#include "data/RecordData.h"
#include "data/RecordDataIntArrayElement.h"
#include "data/RecordDataIntElement.h"
#include "data/SettingData.h"
#include "data/ThemeData.h"
#include "data/VersionData.h"
#include "engine/platform/Log.h"
#include "frame/EventArgs.h"

#include <stdexcept>
#include <string>

namespace {

constexpr const char* DataLayerError = "数据层异常";
constexpr const char* DataTypeError = "数据类型异常";

} // namespace

// The screens join this table as they are built; until then each valid slot holds the
// empty layer, as slot 4 always does.
std::unique_ptr<UiLayer> ClassFactory::CreateUiLayer(const UiLayerConfig& config) {
    const int type = static_cast<int>(config.Type);
    if (type < 0 || type >= static_cast<int>(UiLayerType::UiLayerTypeCount)) {
        throw std::out_of_range("no screen layer of type " + std::to_string(type));
    }
    return std::make_unique<EmptyUiLayer>(config);
}

std::vector<std::unique_ptr<ThemeElement>>
ClassFactory::CreateThemeList(const ThemeElementConfig& groupConfig) {
    std::vector<std::unique_ptr<ThemeElement>> list;
    list.push_back(std::make_unique<DefaultThemeElement>(groupConfig));
    return list;
}

std::unique_ptr<Data> ClassFactory::CreateData(DataType type, const DataConfigAsset* config) {
    switch (type) {
    case DataType::SettingData:
        return std::make_unique<SettingData>(config);
    case DataType::ThemeData:
        return std::make_unique<ThemeData>(config);
    case DataType::CharacterData:
        return std::make_unique<CharacterData>(config);
    case DataType::RecordData:
        return std::make_unique<RecordData>(config);
    case DataType::PartyData:
        return std::make_unique<PartyData>(config);
    case DataType::PopularityData:
        return std::make_unique<PopularityData>(config);
    case DataType::GameData:
        return std::make_unique<GameData>(config);
    case DataType::MissionData:
        return std::make_unique<MissionData>(config);
    case DataType::VersionData:
        return std::make_unique<VersionData>(config);
    default:
        engine::Log::Error(DataLayerError);
        return nullptr;
    }
}

std::unique_ptr<RecordDataElement>
ClassFactory::CreateRecordDataElement(const RecordDataConfigElement& element) {
    switch (element.ValueType) {
    case 0:
        return std::make_unique<RecordDataIntElement>(element);
    case 1:
        return std::make_unique<RecordDataIntArrayElement>(element);
    default:
        engine::Log::Error(DataTypeError);
        return nullptr;
    }
}

std::unique_ptr<BaseManager> ClassFactory::CreateBaseManager(BaseManagerType) {
    return nullptr;
}

std::unique_ptr<RecyclableEventArgs> ClassFactory::CreateRecyclableEventArgs(MessageType message) {
    using M = MessageType;
    switch (message) {
    case M::EduGameSelectThemeChange:
    case M::EduGameSelectCharacterChange:
    case M::EduSelectCharacterType:
    case M::EduPartyGuess:
    case M::HandleSwitch:
    case M::LanguageSwitch:
    case M::ShowAchievementUI:
    case M::ShowRankUI:
    case M::ConnectUs:
    case M::ChangeMission:
    case M::SharePoster:
    case M::WatchAd:
    case M::QuickHatch:
    case M::QuickCollectVending:
    case M::QuickLevelUpVending:
        return std::make_unique<ButtonClickEventArgs>(message);
    case M::Edu3DSelectTheme:
    case M::Edu3DSelectCharacter:
    case M::Edu3DSelectThemeCollectCoin:
        return std::make_unique<Edu3DSelectEventArgs>(message);
    case M::EduCameraOffset:
        return std::make_unique<UpdateEduCameraOffsetEventArgs>();
    case M::CharacterControllerChangeZSpeed:
        return std::make_unique<CharacterControllerChangeZSpeedEventArgs>();
    case M::CharacterControllerChangeZPostion:
        return std::make_unique<CharacterControllerChangeZPstionEventArgs>();
    case M::CharacterCollider:
        return std::make_unique<CharacterColliderEventArgs>();
    case M::CharacterQueueAdd:
        return std::make_unique<CharacterQueueAddEventArgs>();
    case M::CharacterQueueMinus:
        return std::make_unique<CharacterQueueMinusEventArgs>();
    case M::HideCharacterElement:
        return std::make_unique<HideCharacterElementEventArgs>();
    case M::BullColliderCharacter:
        return std::make_unique<BullColliderCharacterEventArgs>();
    case M::BullFly:
        return std::make_unique<BullFlyEventArgs>();
    case M::ChomperColliderCharacter:
        return std::make_unique<ChomperColliderCharacterEventArgs>();
    case M::ChomperDead:
        return std::make_unique<ChomperDeadEventArgs>();
    case M::SharkColliderCharacter:
        return std::make_unique<SharkColliderCharacterEventArgs>();
    case M::SharkDead:
        return std::make_unique<SharkDeadEventArgs>();
    case M::MammothColliderCharacter:
        return std::make_unique<MammothColliderCharacterEventArgs>();
    case M::MammothDead:
        return std::make_unique<MammothDeadEventArgs>();
    case M::ShowNextCharacter:
        return std::make_unique<ShowNextCharacterEventArgs>();
    case M::UpdateCharacterStateCache:
        return std::make_unique<UpdateCharacterStateCacheEventArgs>();
    case M::CharacterRecordAdd:
        return std::make_unique<CharacterRecordAddEventArgs>();
    case M::BulletColliderCharacter:
        return std::make_unique<BulletColliderCharacterEventArgs>();
    case M::CameraParentMove:
        return std::make_unique<CameraParentMoveEventArgs>();
    case M::UpdateCameraControllerSpeed:
        return std::make_unique<UpdateCameraControllerSpeedEventArgs>();
    case M::EffectAdd:
        return std::make_unique<EffectAddEventArgs>();
    case M::BuffAdd:
    case M::BuffStart:
    case M::BuffStartAnimatorStart:
    case M::BuffStartAnimatorFinish:
    case M::BuffStartRecovery:
    case M::BuffEnd:
    case M::BuffEndAnimatorStart:
    case M::BuffEndAnimatorFinish:
        return std::make_unique<BuffCallBackEventArgs>(message);
    case M::SoundChange:
        return std::make_unique<AudioChangeEventArgs>(message);
    case M::ChangeScene:
        return std::make_unique<ChangeSceneEventArgs>();
    case M::CheckLevelLayerUpdate:
        return std::make_unique<CheckLevelLayerUpdateEventArgs>();
    case M::AiActivityChange:
        return std::make_unique<AiActivityChangeEventArgs>();
    case M::CatchNewCharacter:
        return std::make_unique<CatchNewCharacterEventArgs>();
    case M::HideLayerObj:
        return std::make_unique<HideLayerObjEventArgs>();
    default:
        return std::make_unique<EmptyEventArgs>(message);
    }
}

std::unique_ptr<PrefabPackage> ClassFactory::CreatePrefabPackage(PrefabElement* element) {
    return std::make_unique<DefaultPrefabPackage>(element);
}

std::unique_ptr<MissionDataGoal> ClassFactory::CreateMissionGoalFactory(const MissionDataGoalConfig& config,
                                                                        int belongId, int index) {
    switch (config.DataValueType) {
    case 0:
        return std::make_unique<MissionIntDataGoal>(config, belongId, index);
    case 1:
        return std::make_unique<MissionIntArrayDataGoal>(config, belongId, index);
    default:
        engine::Log::Error(std::to_string(config.DataValueType));
        engine::Log::Error(DataTypeError);
        return nullptr;
    }
}

std::unique_ptr<CharacterBuff> ClassFactory::CreateCharacterBuff(const CharacterBuffElementConfig& config) {
    throw std::out_of_range("no buff for state control type " +
                            std::to_string(static_cast<int>(config.StateControlType)));
}

std::unique_ptr<RunState> ClassFactory::CreateRunState(RunStateType type) {
    throw std::out_of_range("no run state of type " + std::to_string(static_cast<int>(type)));
}
