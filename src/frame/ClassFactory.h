// Creates the game's polymorphic objects of each family from their enumeration value,
// configuration or tag, in one place. Each operation reads a table that the subsystem
// owning the family's classes fills at boot; an input the table does not know fails in
// its family's way: an out-of-range failure (screens, buffs, run states), an error log
// line and null (records, record elements, mission goals), null without a word
// (managers), or a default class (payloads, theme elements, packages).
// The operations are templates: they are compiled in the layer that calls them, where
// the family's base and its configuration are known, while this layer names them only.
#pragma once

#include "frame/CreatorTable.h"
#include "frame/bus/MessageType.h"
#include "frame/types/UiLayerType.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

class UiLayer;
struct UiLayerConfig;
class ThemeElement;
struct ThemeElementConfig;
class Data;
struct DataConfigAsset;
enum class DataType;
class RecordDataElement;
struct RecordDataConfigElement;
class BaseManager;
enum class BaseManagerType;
class RecyclableEventArgs;
class PrefabPackage;
struct PrefabElement;
class MissionDataGoal;
struct MissionDataGoalConfig;
class CharacterBuff;
struct CharacterBuffElementConfig;
class RunState;
enum class RunStateType;

class ClassFactory {
public:
    // The tables, filled at boot.
    CreatorTable<UiLayer, const UiLayerConfig&> UiLayers;
    NamedCreatorList<ThemeElement, const ThemeElementConfig&> ThemeElements;
    CreatorTable<Data, const DataConfigAsset*> Datas;
    CreatorTable<RecordDataElement, const RecordDataConfigElement&> RecordDataElements;
    CreatorTable<BaseManager> BaseManagers;
    NamedCreatorList<PrefabPackage, PrefabElement*> PrefabPackages;
    CreatorTable<MissionDataGoal, const MissionDataGoalConfig&, int, int> MissionGoals;
    CreatorTable<CharacterBuff, const CharacterBuffElementConfig&> CharacterBuffs;
    CreatorTable<RunState> RunStates;

    // The running game's tables.
    static ClassFactory& Tables();

    template <class Config = UiLayerConfig>
    static std::unique_ptr<UiLayer> CreateUiLayer(const Config& config) {
        const int type = static_cast<int>(config.Type);
        const auto creator = Tables().UiLayers.Find(type);
        if (type < 0 || type >= static_cast<int>(UiLayerType::UiLayerTypeCount) || !creator) {
            throw std::out_of_range("no screen layer of type " + std::to_string(type));
        }
        return creator(config);
    }

    // A list of exactly one element: the first class registered for the group's name.
    template <class Config = ThemeElementConfig, class Element = ThemeElement>
    static std::vector<std::unique_ptr<Element>> CreateThemeList(const Config& groupConfig) {
        std::vector<std::unique_ptr<Element>> list;
        list.push_back(Tables().ThemeElements.Find(groupConfig.Name)(groupConfig));
        return list;
    }

    template <class Type = DataType>
    static std::unique_ptr<Data> CreateData(Type type, const DataConfigAsset* config) {
        if (const auto creator = Tables().Datas.Find(static_cast<int>(type))) {
            return creator(config);
        }
        LogError(DataLayerError);
        return nullptr;
    }

    template <class Element = RecordDataConfigElement>
    static std::unique_ptr<RecordDataElement> CreateRecordDataElement(const Element& element) {
        if (const auto creator = Tables().RecordDataElements.Find(element.ValueType)) {
            return creator(element);
        }
        LogError(DataTypeError);
        return nullptr;
    }

    template <class Type = BaseManagerType>
    static std::unique_ptr<BaseManager> CreateBaseManager(Type type) {
        const auto creator = Tables().BaseManagers.Find(static_cast<int>(type));
        return creator ? creator() : nullptr;
    }

    // Made from the message catalogue: the message's payload class, else EmptyEventArgs.
    static std::unique_ptr<RecyclableEventArgs> CreateRecyclableEventArgs(MessageType message);

    // The first class registered for the tag of the element's object.
    template <class Element = PrefabElement>
    static std::unique_ptr<PrefabPackage> CreatePrefabPackage(Element* element) {
        const auto* object = element ? element->CacheObj.Get() : nullptr;
        const std::string_view tag = object ? std::string_view(object->Tag()) : std::string_view();
        return Tables().PrefabPackages.Find(tag)(element);
    }

    template <class Config = MissionDataGoalConfig>
    static std::unique_ptr<MissionDataGoal> CreateMissionGoalFactory(const Config& config, int belongId,
                                                                     int index) {
        if (const auto creator = Tables().MissionGoals.Find(config.DataValueType)) {
            return creator(config, belongId, index);
        }
        LogError(std::to_string(config.DataValueType));
        LogError(DataTypeError);
        return nullptr;
    }

    template <class Config = CharacterBuffElementConfig>
    static std::unique_ptr<CharacterBuff> CreateCharacterBuff(const Config& config) {
        const int type = static_cast<int>(config.StateControlType);
        if (const auto creator = Tables().CharacterBuffs.Find(type)) {
            return creator(config);
        }
        throw std::out_of_range("no buff for state control type " + std::to_string(type));
    }

    template <class Type = RunStateType>
    static std::unique_ptr<RunState> CreateRunState(Type type) {
        if (const auto creator = Tables().RunStates.Find(static_cast<int>(type))) {
            return creator();
        }
        throw std::out_of_range("no run state of type " + std::to_string(static_cast<int>(type)));
    }

private:
    static constexpr const char* DataLayerError = "数据层异常";
    static constexpr const char* DataTypeError = "数据类型异常";
    static void LogError(const std::string& line);
};
