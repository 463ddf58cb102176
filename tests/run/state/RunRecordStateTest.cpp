// The run statistics as the run books them: play time in whole seconds with the rest
// carried, pauses and clock changes that cannot bend the records, the queue-length
// stretches, distance in tenths, coins, skill elements, and the records a restart keeps.
#include "run/state/RunRecordState.h"

#include "frame/GlobalLongConst.h"
#include "run/state/RunStateFixture.h"
#include "support/TempDir.h"

#include <vector>

namespace {

// Gives the tests a record fed by a queue of runner types 2 and 5 in the rural theme, so a test
// can check a listed type against one that is not in the queue.
class RunRecord : public RunStateTest {
protected:
    void SetUp() override {
        // The base fixture is set up first, because the queue and the record below work on the run
        // state and data it provides.
        RunStateTest::SetUp();
        Queue({2, 5});
        // The record follows later changes of the queue through this array: the stretch test
        // shortens the queue without handing it over again and the new length counts.
        m_record.UpdateharacterQueueTypeIdArray(m_queue.GetCharacterQueueTypeIdArray(),
                                                ThemeType::ThemeRural);
    }
    void Queue(const std::vector<int>& typeIds) { m_queue.UpdateQueueList(typeIds, typeIds); }

    // Declared before the record that reads its type array, so the queue is destroyed after it.
    RunCharacterState m_queue;
    RunRecordState m_record;
};

// One call of AddRunTime after the clock moved by Milliseconds; -1 books nothing (stands
// for the first call of the run, which only starts the clock).
struct Tick {
    // How far the clock moves before the call. It may be negative, for a clock that is set back.
    std::int64_t Milliseconds;
    bool IsPlay;
    // The run's total after the call, not what this call adds.
    int RunTimeAfter;
};

struct TimeCase {
    const char* Name;
    std::vector<Tick> Ticks;
    // Lets the test framework print the case's name in a failure instead of its raw bytes.
    friend void PrintTo(const TimeCase& c, std::ostream* os) { *os << c.Name; }
};

class RunRecordTime : public RunRecord, public ::testing::WithParamInterface<TimeCase> {};

TEST_P(RunRecordTime, BooksWholeSecondsOfPlayOnly) {
    // The lifetime total may already hold time, so the test compares its growth and not its value.
    const int globalBefore = Value(RecordDataType::GlobalRunTime);
    // Starts the clock, so that the first tick of the case has a moment to measure from.
    m_record.AddRunTime(true);
    for (const Tick& tick : GetParam().Ticks) {
        Advance(tick.Milliseconds);
        m_record.AddRunTime(tick.IsPlay);
        EXPECT_EQ(Value(RecordDataType::CurRunTime), tick.RunTimeAfter)
            << "after " << tick.Milliseconds << " ms " << (tick.IsPlay ? "of play" : "outside play");
        // The stored record and the getter must agree after each tick, not just at the end.
        EXPECT_EQ(m_record.GetCurRunTime(), tick.RunTimeAfter);
    }
    EXPECT_EQ(Value(RecordDataType::GlobalRunTime) - globalBefore, GetParam().Ticks.back().RunTimeAfter);
}

// In the first case 700 + 500 = 1200 ms books 1 s and carries 200, which with 800 makes the second
// one. The pause case keeps its 400 ms across the pause: 400 + 500 + 200 = 1100. A step back adds
// nothing but does not lose the 500 ms before it, so 600 more completes a second. After the hour's
// jump 300 ms book nothing, so the rest of the hour is not carried over.
INSTANTIATE_TEST_SUITE_P(
    Clock, RunRecordTime,
    ::testing::Values(
        TimeCase{"RestCarriedToTheNextFrame", {{700, true, 0}, {500, true, 1}, {800, true, 2}}},
        TimeCase{"PauseDropsItsTime", {{400, true, 0}, {5000, false, 0}, {500, true, 0}, {200, true, 1}}},
        TimeCase{"ClockSteppingBackCountsNothing", {{500, true, 0}, {-3'600'000, true, 0}, {600, true, 1}}},
        TimeCase{"HourJumpBooksAtMostASecond", {{3'600'000, true, 1}, {300, true, 1}}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(RunRecord, TheFirstCallOfARunOnlyStartsTheClock) {
    // Time that passes before the first call belongs to no run, so these five seconds must not
    // show up in the total.
    Advance(5000);
    m_record.AddRunTime(true);
    EXPECT_EQ(Value(RecordDataType::CurRunTime), 0);
    // After a reset the next call is a first call again. Without that, the five seconds below
    // would be booked as play.
    m_record.Reset();
    Advance(5000);
    m_record.AddRunTime(true);
    EXPECT_EQ(Value(RecordDataType::CurRunTime), 0) << "a reset restarts the clock";
}

TEST_F(RunRecord, PlayTimeGoesToEachRunnerTypeAndTheIsland) {
    m_record.AddRunTime(true);
    // Two seconds pass but the lists expect 1, because a single call books at most one second.
    Advance(2000);
    m_record.AddRunTime(true);
    for (const auto list :
         {RecordDataType::CurCharacterRunTimeList, RecordDataType::GlobalCharacterRunTimeList}) {
        EXPECT_EQ(Entry(list, 2), 1);
        EXPECT_EQ(Entry(list, 5), 1);
        // Type 0 is not in the queue, which shows that the time goes to the queued types and not
        // to the whole list.
        EXPECT_EQ(Entry(list, 0), 0);
    }
    EXPECT_EQ(Entry(RecordDataType::CurThemeRunTimeList, static_cast<int>(ThemeType::ThemeRural)), 1);
    EXPECT_EQ(Entry(RecordDataType::CurThemeRunTimeList, static_cast<int>(ThemeType::ThemeCity)), 0);
}

// The stretch lists hold the current unbroken stretch per queue length, the longest
// lists the best stretch: a change of length zeroes the other stretches only.
TEST_F(RunRecord, QueueLengthStretchesRestartAndKeepTheirLongest) {
    m_record.AddRunTime(true);
    // Stepped second by second because of the limit per call; one jump of 3000 ms would book 1
    // instead of 3.
    for (int second = 0; second < 3; ++second) {
        Advance(1000);
        m_record.AddRunTime(true);
    }
    // From here the queue has one runner. The stretch at length two ends at 3 seconds, which stays
    // only in its longest list.
    Queue({2});
    Advance(1000);
    m_record.AddRunTime(true);
    m_record.UpdateDistance(100);
    struct Row {
        int Slot;
        int Time, MostTime, Distance, MostDistance;
    };
    // A slot is the queue length less one: slot 0 is the single runner with 1 second and 100 / 10
    // = 10 of distance, slot 1 the pair. The pair ran no distance, so both its distance entries
    // are 0. Slots 2 and 3 were never reached.
    for (const Row& row :
         {Row{0, 1, 1, 10, 10}, Row{1, 0, 3, 0, 0}, Row{2, 0, 0, 0, 0}, Row{3, 0, 0, 0, 0}}) {
        EXPECT_EQ(Entry(RecordDataType::CurCharacterListTimeList, row.Slot), row.Time) << row.Slot;
        EXPECT_EQ(Entry(RecordDataType::CurCharacterListMostTimeList, row.Slot), row.MostTime) << row.Slot;
        EXPECT_EQ(Entry(RecordDataType::CurCharacterListDistanceList, row.Slot), row.Distance) << row.Slot;
        EXPECT_EQ(Entry(RecordDataType::CurCharacterListMostDistanceList, row.Slot), row.MostDistance)
            << row.Slot;
    }
}

// RealDistance is in the units the leader books and Distance in the tenths that the records keep.
// BreakRecord is 1 when the run beats the best distance so far.
struct DistanceCase {
    int RealDistance;
    int Distance;
    int BreakRecord;
};

class RunRecordDistance : public RunRecord, public ::testing::WithParamInterface<DistanceCase> {};

// The tenth is cut, not rounded: 35 gives 3 and 9 gives 0. A negative distance, as before the
// start line, books 0 and breaks no record.
TEST_P(RunRecordDistance, KeepsTenthsAndNeverGoesBack) {
    const DistanceCase& c = GetParam();
    const int globalBefore = Value(RecordDataType::GlobalDistance);
    m_record.UpdateDistance(c.RealDistance);
    EXPECT_EQ(Value(RecordDataType::CurDistance), c.Distance);
    EXPECT_EQ(m_record.GetCurRunDistance(), c.Distance);
    EXPECT_EQ(Value(RecordDataType::GlobalDistance) - globalBefore, c.Distance);
    // The best distance starts at 0 here, so the run's own distance becomes the best, and 3 counts
    // as a broken record while 0 does not.
    EXPECT_EQ(Value(RecordDataType::SingleMostDistance), c.Distance);
    EXPECT_EQ(Value(RecordDataType::CurBreakRecord), c.BreakRecord);
    EXPECT_EQ(Entry(RecordDataType::CurCharacterRunDistanceList, 5), c.Distance);
    EXPECT_EQ(Entry(RecordDataType::CurThemeRunDistanceList, static_cast<int>(ThemeType::ThemeRural)),
              c.Distance);

    // For 35 this asks for 15, which would be 1 tenth; the record must stay at 3.
    m_record.UpdateDistance(c.RealDistance - 20);
    EXPECT_EQ(Value(RecordDataType::CurDistance), c.Distance) << "a smaller distance changes nothing";
}

INSTANTIATE_TEST_SUITE_P(Distances, RunRecordDistance,
                         ::testing::Values(DistanceCase{35, 3, 1}, DistanceCase{9, 0, 0},
                                           DistanceCase{-40, 0, 0}),
                         [](const auto& info) {
                             // A minus sign is not allowed in a test name, so -40 becomes
                             // Minus40Units.
                             const int d = info.param.RealDistance;
                             return (d < 0 ? "Minus" + std::to_string(-d) : std::to_string(d)) + "Units";
                         });

TEST_F(RunRecord, TwiceCoinDoublesTheRunsCoinsAndCreditsTheDoubledCount) {
    const int start = Records().GlobalCoinNum();
    // Coins reach the player's total as they are collected, not at the end of the run.
    m_record.AddCoin(100);
    EXPECT_EQ(Records().GlobalCoinNum(), start + 100);
    // The run's count goes from 100 to 200 and the 200 are credited on top of the 100 already
    // paid, which makes 300.
    m_record.TwiceCoin();
    EXPECT_EQ(Value(RecordDataType::CurCoinNum), 200);
    EXPECT_EQ(Records().GlobalCoinNum(), start + 300);
    // Takes the run's 200 back out of the total, 300 - 200 = 100, but leaves the run's own count
    // as it was.
    m_record.BackCoin();
    EXPECT_EQ(Records().GlobalCoinNum(), start + 100);
    EXPECT_EQ(Value(RecordDataType::CurCoinNum), 200);
}

struct SkillCase {
    int Collected;
    int Add;
    int CollectedAfter;
};

class RunRecordSkill : public RunRecord, public ::testing::WithParamInterface<SkillCase> {};

// The count stops at 10: 8 + 5 is cut to 10 and the lifetime total grows by the 2 that were taken,
// not by 5. A count already above the limit, such as 12, is neither raised nor cut back.
TEST_P(RunRecordSkill, StopsAtWhatTheAbilityNeeds) {
    const SkillCase& c = GetParam();
    // Writes the starting count straight into the records, so the lifetime total read next is not
    // touched by it.
    Records().SetValue(RecordDataType::CurCollectSkillElement, c.Collected);
    const int globalBefore = Value(RecordDataType::GlobalCollectSkillElement);
    m_record.AddCollectSkillElement(c.Add);
    EXPECT_EQ(Value(RecordDataType::CurCollectSkillElement), c.CollectedAfter);
    EXPECT_EQ(Value(RecordDataType::GlobalCollectSkillElement) - globalBefore,
              c.CollectedAfter - c.Collected);
}

INSTANTIATE_TEST_SUITE_P(Skill, RunRecordSkill,
                         ::testing::Values(SkillCase{8, 5, 10}, SkillCase{0, 4, 4}, SkillCase{10, 3, 10},
                                           SkillCase{12, 1, 12}),
                         [](const auto& info) {
                             return std::to_string(info.param.Collected) + "Plus" +
                                    std::to_string(info.param.Add);
                         });

TEST_F(RunRecord, MaxCollectSkillElementFillsTheRunsCountOnly) {
    Records().SetValue(RecordDataType::CurCollectSkillElement, 3);
    const int globalBefore = Value(RecordDataType::GlobalCollectSkillElement);
    // Filling up is not collecting: the run's count jumps from 3 to the full need, while the
    // lifetime total gets nothing for the difference.
    m_record.MaxCollectSkillElement();
    EXPECT_EQ(Value(RecordDataType::CurCollectSkillElement), NeedSkill);
    EXPECT_EQ(Value(RecordDataType::GlobalCollectSkillElement), globalBefore);
}

// A run's coins, distance and play time reach the records, and the lifetime ones come
// back on the next start; the current run's do not.
TEST(RunRecordRestart, ARunsStatisticsReachTheRecordsAndSurviveARestart) {
    // Outlives both games below, since the second one must find the folder that the first one
    // wrote to.
    TempDir data;
    int coins = 0;
    {
        GameHarness game({.DataDir = data.Path()});
        game.FinishStartUp();
        RecordData& records = *DataManager::Instance()->GetRecordData();
        coins = records.GlobalCoinNum();
        RunCharacterState queue;
        // The two lists differ on purpose: play time goes by the second one, so entry 3 is checked
        // after the restart.
        queue.UpdateQueueList({1}, {3});
        RunRecordState record;
        record.UpdateharacterQueueTypeIdArray(queue.GetCharacterQueueTypeIdArray(), ThemeType::ThemeCity);
        record.AddRunTime(true);
        // The call before this one started the clock, so this step is the one second of play
        // expected below.
        game.Clock().Advance(GlobalLongConst::TimeTransParaSec);
        record.AddRunTime(true);
        // Stored in tenths, cut: 1234 becomes 123 for both the best and the lifetime distance.
        record.UpdateDistance(1234);
        record.AddCoin(40);
        record.AddDeadNum(TagType::Shark);
        records.Save();
        game.Step();
    }
    GameHarness again({.DataDir = data.Path()});
    again.FinishStartUp();
    // Fetched again, because the reference taken in the block belonged to the first game.
    const RecordData& records = *DataManager::Instance()->GetRecordData();
    EXPECT_EQ(records.GlobalCoinNum(), coins + 40);
    EXPECT_EQ(records.GetIntValue(RecordDataType::SingleMostDistance), 123);
    EXPECT_EQ(records.GetIntValue(RecordDataType::GlobalDistance), 123);
    EXPECT_EQ(records.GetIntValue(RecordDataType::GlobalRunTime), 1);
    EXPECT_EQ(records.GetIntArrayValue(RecordDataType::GlobalCharacterRunTimeList, 3), 1);
    // Entry 3 of this list is the shark's place. It has nothing to do with runner type 3 in the
    // check above.
    EXPECT_EQ(records.GetIntArrayValue(RecordDataType::GlobalColliderObjectDeadNumList, 3), 1);
    EXPECT_EQ(records.GetIntValue(RecordDataType::CurDistance), 0) << "the run's own records start afresh";
}

} // namespace
