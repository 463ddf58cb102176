// The run's statistics: turns what happens in a run into the run records (distance, play
// time, coins, skill elements and counters, each for this run and for the game's life,
// some per island, character type, queue length or obstacle). The leader books distance
// and time every frame; colliders, the queue, the buffs, the input and the flow count events.
#pragma once

#include "frame/types/RecordDataType.h"
#include "frame/types/TagType.h"
#include "frame/types/ThemeType.h"
#include "run/state/RunCharacterState.h"
#include "run/state/RunState.h"

#include <cstdint>

class RecordData;

class RunRecordState final : public RunState {
public:
    RunRecordState() { Init(); }
    void Init() override;
    void Reset() override { Init(); }

    // Whole seconds of play, the part below a second carried to the next call. Time
    // outside play restarts the clock; a clock that steps back counts nothing and one
    // call never books more than a second, so a clock change cannot bend the records.
    void AddRunTime(bool isPlay);
    // The leader's distance past the start line in world units; the record keeps tenths.
    void UpdateDistance(int realDistance);
    void UpdateharacterQueueTypeIdArray(const RunCharacterState::QueueArray& characterQueueTypeIdArray,
                                        ThemeType curThemeType);

    int GetCurRunTime() const;
    int GetCurRunDistance() const;

    void AddCoin(int addValue);
    void TwiceCoin();
    void BackCoin();
    void AddCollectSkillElement(int addValue);
    void MaxCollectSkillElement();

    void AddReliveNumber();
    void AddDeadTime();
    void AddUseRockTime();
    void AddSaveCharacterNumber();
    void AddUseCharacterNumber(int index);
    void AddReleaseSkillNum(int index);
    void AddCastSpecialItemNum(int addValue);
    void AddSpecialItemClickNewCharacterNum();
    void AddCollectSpecialItemNum();
    void AddDropWaterDeadNum();
    void AddDeadNum(TagType type);
    void AddColliderNum(TagType type);
    void AddCrossObjectNum(TagType type);

    float BuffStateRate = 0.0f;

private:
    // 0 for one runner up to 3 for four or more; -1 for an empty queue.
    int QueueLengthSlot() const;
    void AddCharacterTime(int characterTypeId, int addValue);
    void AddCharacterDistance(int characterTypeId, int addDistance);
    void AddBoth(RecordDataType curType, RecordDataType globalType, int addValue);
    void AddBothAt(RecordDataType curList, RecordDataType globalList, int index, int addValue);

    std::int64_t m_lastRecordTime = -1;
    std::int64_t m_restRecordTime = 0;
    const RunCharacterState::QueueArray* m_characterQueueTypeIdArray = nullptr;
    ThemeType m_curTheme = ThemeType::ThemeCity;
};
