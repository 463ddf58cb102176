// The run's stored records: the input is a list of stored values under the keys of the record
// configuration (entries as fuzz::WriteStoredEntries reads them). The records start up from
// that store as at a launch; a run then books into them as the run's statistics do (time,
// distance, coins doubled and given back, skill elements, every counter and every obstacle
// tag, a queue of the shipped character types), the records are saved as at the run's end
// and read again as at the next launch. Every failure is a finding: a damaged stored value
// must read as its default.
#include "FuzzSupport.h"
#include "data/DataManager.h"
#include "data/RecordData.h"
#include "data/RecordDataElement.h"
#include "run/state/RunCharacterState.h"
#include "run/state/RunRecordState.h"

#include <string>
#include <vector>

namespace {

std::vector<std::string> RecordKeys() {
    std::vector<std::string> keys;
    const nlohmann::json& records =
        fuzz::GameEngine().GetResources().LoadJson("DataConfig/Record Data Config");
    for (const nlohmann::json& element : records.at("ConfigElementList")) {
        keys.push_back(element.at("ValueName").get<std::string>());
    }
    return keys;
}

void PlayARun(RunRecordState& run, const RunCharacterState::QueueArray& queue) {
    run.UpdateharacterQueueTypeIdArray(queue, ThemeType::ThemeCity);
    for (int second = 0; second < 3; ++second) {
        run.AddRunTime(true);
        run.UpdateDistance(250 * (second + 1));
    }
    run.AddCoin(17);
    run.TwiceCoin();
    run.BackCoin();
    run.AddCollectSkillElement(2);
    run.MaxCollectSkillElement();
    run.AddReliveNumber();
    run.AddDeadTime();
    run.AddUseRockTime();
    run.AddSaveCharacterNumber();
    run.AddUseCharacterNumber(0);
    run.AddReleaseSkillNum(0);
    run.AddCastSpecialItemNum(1);
    run.AddSpecialItemClickNewCharacterNum();
    run.AddCollectSpecialItemNum();
    run.AddDropWaterDeadNum();
    for (int tag = 0; tag < TagTypeCount; ++tag) {
        run.AddDeadNum(static_cast<TagType>(tag));
        run.AddColliderNum(static_cast<TagType>(tag));
        run.AddCrossObjectNum(static_cast<TagType>(tag));
    }
    run.GetCurRunTime();
    run.GetCurRunDistance();
}

// Reads every element the configuration made as the score and mission screens show it.
void ReadEverySlot(const RecordData& records) {
    for (int slot = 0; slot < RecordData::SlotCount; ++slot) {
        if (RecordDataElement* element = records.GetDataElement(static_cast<RecordDataType>(slot))) {
            element->GetStringValue();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::OneInput run;
    engine::Engine& engine = fuzz::GameEngine();
    static const std::vector<std::string> keys = RecordKeys();
    engine.Prefs().DeleteAll();
    fuzz::WriteStoredEntries(data, size, keys);
    DataManager& manager = fuzz::StartDataManager();
    RunRecordState statistics;
    RunCharacterState::QueueArray queue{};
    queue.fill(-1);
    queue[0] = 0;
    queue[1] = 1;
    PlayARun(statistics, queue);
    manager.SaveAll();
    fuzz::ClearWorld(engine.GetWorld());
    ReadEverySlot(*fuzz::StartDataManager().GetRecordData());
    fuzz::ClearWorld(engine.GetWorld());
    engine.Prefs().EndFrame();
    return 0;
}
