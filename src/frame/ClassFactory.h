// Creates the game's polymorphic objects of each family from their enumeration value,
// configuration or tag, in one place. Each operation is a fixed table; an input it does
// not know fails in its family's way: an out-of-range failure (screens, buffs, run
// states), an error log line and null (records, record elements, mission goals), null
// without a word (managers), or a default class (payloads, theme elements, packages).
#pragma once

#include "data/Data.h"
#include "data/MissionDataGoal.h"
#include "data/RecordDataElement.h"
#include "frame/RecyclableEventArgs.h"
#include "resources/PrefabPackage.h"
#include "run/BaseManager.h"
#include "run/CharacterBuff.h"
#include "run/RunState.h"
#include "ui/UiLayer.h"
#include "world/ThemeElement.h"

#include <memory>
#include <vector>

class ClassFactory {
public:
    static std::unique_ptr<UiLayer> CreateUiLayer(const UiLayerConfig& config);
    static std::vector<std::unique_ptr<ThemeElement>> CreateThemeList(const ThemeElementConfig& groupConfig);
    static std::unique_ptr<Data> CreateData(DataType type, const DataConfigAsset* config);
    static std::unique_ptr<RecordDataElement> CreateRecordDataElement(const RecordDataConfigElement& element);
    static std::unique_ptr<BaseManager> CreateBaseManager(BaseManagerType type);
    static std::unique_ptr<RecyclableEventArgs> CreateRecyclableEventArgs(MessageType message);
    static std::unique_ptr<PrefabPackage> CreatePrefabPackage(PrefabElement* element);
    static std::unique_ptr<MissionDataGoal> CreateMissionGoalFactory(const MissionDataGoalConfig& config,
                                                                     int belongId, int index);
    static std::unique_ptr<CharacterBuff> CreateCharacterBuff(const CharacterBuffElementConfig& config);
    static std::unique_ptr<RunState> CreateRunState(RunStateType type);
};
