/*
 * Keeps the run's statistics in the record data, mostly as pairs of a current-run value and a
 * global one. The small helpers at the top reach the records and do nothing, or give 0, when there
 * are none. AddRunTime and UpdateDistance turn time and distance into whole steps and credit them
 * to the run, the queue members, the theme and the current queue length. They read the queue
 * through a pointer set by UpdateharacterQueueTypeIdArray, and the remaining methods count single
 * events.
 */
#include "run/state/RunRecordState.h"

#include "data/DataManager.h"
#include "data/RecordData.h"
#include "frame/CustomTimeManager.h"
#include "frame/GlobalLongConst.h"
#include "frame/config/GameGlobalConfig.h"

#include <algorithm>

namespace {

RecordData* Records() {
    return DataManager::Instance()->GetRecordData();
}

int Get(RecordDataType type) {
    const RecordData* records = Records();
    return records ? records->GetIntValue(type) : 0;
}

void Add(RecordDataType type, int value) {
    if (RecordData* records = Records()) {
        records->AddValue(type, value);
    }
}

void AddAt(RecordDataType type, int index, int value) {
    if (RecordData* records = Records()) {
        records->AddValue(type, index, value);
    }
}

void Set(RecordDataType type, int value) {
    if (RecordData* records = Records()) {
        records->SetValue(type, value);
    }
}

void SetAt(RecordDataType type, int index, int value) {
    if (RecordData* records = Records()) {
        records->SetValue(type, index, value);
    }
}

int GetAt(RecordDataType type, int index) {
    const RecordData* records = Records();
    return records ? records->GetIntArrayValue(type, index) : 0;
}

int NeedSkill() {
    return GameGlobalConfig::Instance()->GlobalCharacterConfig.BuffConfig.BuffReadyNeedSkillNumber;
}

// The list entries of the obstacle tags: deaths, hits and obstacles passed; -1 = not counted.
struct ObstacleEntries {
    int Dead = -1;
    int Collider = -1;
    int Cross = -1;
};

// The three numbers index three separate lists, so one tag may differ between them: Shark is 3 for
// deaths, 1 for hits and 3 for passes. The four rock sizes share their entries. Changing a number
// sends later counts to another tag's entry.
ObstacleEntries EntriesOf(TagType type) {
    switch (type) {
    case TagType::Mammoth:
        return {0, 0, 0};
    case TagType::Meteor:
        return {1, -1, 1};
    case TagType::Magma:
        return {2, -1, 2};
    case TagType::Shark:
        return {3, 1, 3};
    case TagType::RockS:
    case TagType::RockM:
    case TagType::RockL:
    case TagType::RockX:
        return {4, 2, -1};
    case TagType::Tree:
        return {-1, 3, -1};
    case TagType::Crab:
        return {6, 4, 4};
    case TagType::Chomper:
        return {7, 5, 5};
    case TagType::Bull:
        return {8, 6, -1};
    default:
        return {};
    }
}

constexpr int QueueLengthSlots = 4;

} // namespace

void RunRecordState::Init() {
    BuffStateRate = 0.0f;
    m_lastRecordTime = -1;
    m_restRecordTime = 0;
}

void RunRecordState::UpdateharacterQueueTypeIdArray(
    const RunCharacterState::QueueArray& characterQueueTypeIdArray, ThemeType curThemeType) {
    // Keeps the address, not a copy: later changes to the array are seen here without another
    // call, and the array must outlive its use by this object.
    m_characterQueueTypeIdArray = &characterQueueTypeIdArray;
    m_curTheme = curThemeType;
}

// Gives the queue length minus one: three ids and one -1 give slot 2. An empty or unset queue
// gives -1, which matches no slot in the loops of the callers.
int RunRecordState::QueueLengthSlot() const {
    if (!m_characterQueueTypeIdArray) {
        return -1;
    }
    const auto members = std::count_if(m_characterQueueTypeIdArray->begin(),
                                       m_characterQueueTypeIdArray->end(), [](int id) { return id >= 0; });
    return static_cast<int>(members) - 1;
}

void RunRecordState::AddRunTime(bool isPlay) {
    const std::int64_t now = CustomTimeManager::GetCurTime();
    // Outside play, and on the first call after Init, only the clock restarts. Time spent paused
    // is therefore not counted on resuming, while the saved remainder is kept.
    if (!isPlay || m_lastRecordTime < 0) {
        m_lastRecordTime = now;
        return;
    }
    // A clock that went backwards counts as 0, and a long gap counts as at most one
    // TimeTransParaSec. As the remainder is below one unit, a call adds 0 or 1.
    const std::int64_t interval =
        std::clamp<std::int64_t>(now - m_lastRecordTime, 0, GlobalLongConst::TimeTransParaSec);
    const std::int64_t total = m_restRecordTime + interval;
    m_lastRecordTime = now;
    const int add = static_cast<int>(total / GlobalLongConst::TimeTransParaSec);
    // Carries the fraction on, so short frames aren't lost: a remainder of 0.7 units plus 0.5
    // gives 1.2, of which 1 is added and 0.2 is kept.
    m_restRecordTime = total - add * GlobalLongConst::TimeTransParaSec;

    AddBoth(RecordDataType::CurRunTime, RecordDataType::GlobalRunTime, add);
    if (m_characterQueueTypeIdArray) {
        for (const int id : *m_characterQueueTypeIdArray) {
            if (id >= 0) {
                AddCharacterTime(id, add);
            }
        }
    }
    AddBothAt(RecordDataType::CurThemeRunTimeList, RecordDataType::GlobalThemeRunTimeList,
              static_cast<int>(m_curTheme), add);

    // The time list holds the unbroken stretch at the current queue length. Every other length is
    // set to 0, so when a member joins or leaves, the new length starts from nothing.
    const int slot = QueueLengthSlot();
    for (int i = 0; i < QueueLengthSlots; ++i) {
        if (i == slot) {
            AddAt(RecordDataType::CurCharacterListTimeList, i, add);
        } else {
            SetAt(RecordDataType::CurCharacterListTimeList, i, 0);
        }
    }
    // Runs after the stretches are updated, so the longest one already includes this call's time.
    // Resetting a stretch leaves its best value alone.
    for (int i = 0; i < QueueLengthSlots; ++i) {
        const int stretch = GetAt(RecordDataType::CurCharacterListTimeList, i);
        if (GetAt(RecordDataType::CurCharacterListMostTimeList, i) < stretch) {
            SetAt(RecordDataType::CurCharacterListMostTimeList, i, stretch);
        }
    }
}

// Ten units of input make one recorded step, rounded down: with 120 recorded, an input of 1234
// gives 123 and adds 3. A smaller or equal distance adds nothing, so the recorded distance never
// falls here.
void RunRecordState::UpdateDistance(int realDistance) {
    const int d = realDistance / 10;
    const int cur = Get(RecordDataType::CurDistance);
    const int best = Get(RecordDataType::SingleMostDistance);
    // Taken before CurDistance is overwritten, because the global, character, theme and
    // queue-length figures below all need the same step.
    const int add = d - cur;
    const bool grew = cur < d;
    if (grew) {
        Set(RecordDataType::CurDistance, d);
        Add(RecordDataType::GlobalDistance, add);
    }
    // Tested apart from the growth above, against the best distance. The first step past it also
    // marks the run as a record.
    if (best < d) {
        Set(RecordDataType::SingleMostDistance, d);
        Set(RecordDataType::CurBreakRecord, 1);
    }
    if (grew) {
        if (m_characterQueueTypeIdArray) {
            for (const int id : *m_characterQueueTypeIdArray) {
                if (id >= 0) {
                    AddCharacterDistance(id, add);
                }
            }
        }
        AddBothAt(RecordDataType::CurThemeRunDistanceList, RecordDataType::GlobalThemeRunDistanceList,
                  static_cast<int>(m_curTheme), add);
    }
    // Done even when the distance hasn't grown, so a change of queue length clears the old stretch
    // at once and not at the next step.
    const int slot = QueueLengthSlot();
    for (int i = 0; i < QueueLengthSlots; ++i) {
        if (i != slot) {
            SetAt(RecordDataType::CurCharacterListDistanceList, i, 0);
        } else if (grew) {
            AddAt(RecordDataType::CurCharacterListDistanceList, i, add);
        }
    }
    for (int i = 0; i < QueueLengthSlots; ++i) {
        const int stretch = GetAt(RecordDataType::CurCharacterListDistanceList, i);
        if (GetAt(RecordDataType::CurCharacterListMostDistanceList, i) < stretch) {
            SetAt(RecordDataType::CurCharacterListMostDistanceList, i, stretch);
        }
    }
}

int RunRecordState::GetCurRunTime() const {
    return Get(RecordDataType::CurRunTime);
}

int RunRecordState::GetCurRunDistance() const {
    return Get(RecordDataType::CurDistance);
}

void RunRecordState::AddCoin(int addValue) {
    Add(RecordDataType::GlobalCoinNum, addValue);
    Add(RecordDataType::CurCoinNum, addValue);
}

// The second line reads the count that the first has already doubled: 50 coins become 100, and the
// global count rises by 100. Swapping the lines would add only 50.
void RunRecordState::TwiceCoin() {
    Add(RecordDataType::CurCoinNum, Get(RecordDataType::CurCoinNum));
    Add(RecordDataType::GlobalCoinNum, Get(RecordDataType::CurCoinNum));
}

void RunRecordState::BackCoin() {
    // Takes the run's coins out of the global count but leaves the run's own count, which
    // TwiceCoin can still read afterwards.
    Add(RecordDataType::GlobalCoinNum, -Get(RecordDataType::CurCoinNum));
}

void RunRecordState::AddCollectSkillElement(int addValue) {
    const int need = NeedSkill();
    const int cur = Get(RecordDataType::CurCollectSkillElement);
    if (cur >= need) {
        return;
    }
    // Cuts the gain at the threshold for both counts: with 8 of 10 collected, adding 5 books 2.
    // Once full, further elements count nowhere until the current count is lowered.
    const int add = std::min(addValue, need - cur);
    Add(RecordDataType::CurCollectSkillElement, add);
    Add(RecordDataType::GlobalCollectSkillElement, add);
}

// Fills the current count only; the global count keeps to elements gathered through
// AddCollectSkillElement.
void RunRecordState::MaxCollectSkillElement() {
    const int need = NeedSkill();
    if (Get(RecordDataType::CurCollectSkillElement) < need) {
        Set(RecordDataType::CurCollectSkillElement, need);
    }
}

void RunRecordState::AddReliveNumber() {
    Add(RecordDataType::GlobalReliveNum, 1);
}

void RunRecordState::AddDeadTime() {
    Add(RecordDataType::GlobalDeadTime, 1);
}

void RunRecordState::AddUseRockTime() {
    AddBoth(RecordDataType::CurUseRockNum, RecordDataType::GlobalUseRockNum, 1);
}

void RunRecordState::AddSaveCharacterNumber() {
    AddBoth(RecordDataType::CurSaveCharacterNum, RecordDataType::GlobalSaveCharacterNum, 1);
}

// Raises the total and the entry at index together, so both must go through this method to stay in
// step. AddReleaseSkillNum works the same way.
void RunRecordState::AddUseCharacterNumber(int index) {
    AddBoth(RecordDataType::CurUseCharacterNum, RecordDataType::GlobalUseCharacterNum, 1);
    AddBothAt(RecordDataType::CurUseCharacterNumList, RecordDataType::GlobalUseCharacterNumList, index, 1);
}

void RunRecordState::AddReleaseSkillNum(int index) {
    AddBoth(RecordDataType::CurCastSkillNum, RecordDataType::GlobalCastSkillNum, 1);
    AddBothAt(RecordDataType::CurCastSkillNumList, RecordDataType::GlobalCastSkillNumList, index, 1);
}

void RunRecordState::AddCastSpecialItemNum(int addValue) {
    AddBoth(RecordDataType::CurCastItemNum, RecordDataType::GlobalCastItemNum, addValue);
}

void RunRecordState::AddSpecialItemClickNewCharacterNum() {
    AddBoth(RecordDataType::CurClickNewCharacterNum, RecordDataType::GlobalClickNewCharacterNum, 1);
}

void RunRecordState::AddCollectSpecialItemNum() {
    AddBoth(RecordDataType::CurCollectItemNum, RecordDataType::GlobalCollectItemNum, 1);
}

void RunRecordState::AddDropWaterDeadNum() {
    AddBoth(RecordDataType::CurDropWaterNum, RecordDataType::GlobalDropWaterNum, 1);
}

void RunRecordState::AddDeadNum(TagType type) {
    // Tags without a death entry carry -1 and are skipped, which keeps a negative index from
    // reaching the record lists. The two methods below filter in the same way with their own
    // entry.
    if (const int entry = EntriesOf(type).Dead; entry >= 0) {
        AddBothAt(RecordDataType::CurColliderObjectDeadNumList,
                  RecordDataType::GlobalColliderObjectDeadNumList, entry, 1);
    }
}

void RunRecordState::AddColliderNum(TagType type) {
    if (const int entry = EntriesOf(type).Collider; entry >= 0) {
        AddBothAt(RecordDataType::CurColliderObjectNumList, RecordDataType::GlobalColliderObjectNumList,
                  entry, 1);
    }
}

void RunRecordState::AddCrossObjectNum(TagType type) {
    if (const int entry = EntriesOf(type).Cross; entry >= 0) {
        AddBothAt(RecordDataType::CurCrossObjectNumList, RecordDataType::GlobalCrossObjectNumList, entry, 1);
    }
}

void RunRecordState::AddCharacterTime(int characterTypeId, int addValue) {
    AddBothAt(RecordDataType::CurCharacterRunTimeList, RecordDataType::GlobalCharacterRunTimeList,
              characterTypeId, addValue);
}

void RunRecordState::AddCharacterDistance(int characterTypeId, int addDistance) {
    AddBothAt(RecordDataType::CurCharacterRunDistanceList, RecordDataType::GlobalCharacterRunDistanceList,
              characterTypeId, addDistance);
}

// The two values are added independently, so the global figure builds up across runs while the
// current one can be cleared.
void RunRecordState::AddBoth(RecordDataType curType, RecordDataType globalType, int addValue) {
    Add(curType, addValue);
    Add(globalType, addValue);
}

void RunRecordState::AddBothAt(RecordDataType curList, RecordDataType globalList, int index, int addValue) {
    AddAt(curList, index, addValue);
    AddAt(globalList, index, addValue);
}
