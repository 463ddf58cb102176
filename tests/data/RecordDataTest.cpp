// The run records: integer and list elements with their bounds, the list queries, the
// saves that write only changed values, the run-start reset and saturating counters.
#include "data/RecordData.h"

#include "data/DataTestEngine.h"
#include "engine/assets/ContentError.h"
#include "frame/GlobalStringConst.h"

#include <climits>
#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Works upwards from single elements built on handmade rows to a whole RecordData built on the
// shipped configuration. An element reads its stored value when it is constructed, then changes in
// memory and marks itself changed, and Save writes it only if it is both persisted and marked.
// Nothing hands the store to an element, so a DataTestEngine has to exist before the first element
// or record is built. RecordData finds its elements by RecordDataType and passes the calls on to
// them.
constexpr const char* RecordConfigPath = "DataConfig/Record Data Config";

// Sets no bounds, so a test that needs one must set both the flag and the value.
RecordDataConfigElement IntRow(const char* name, bool persisted = true) {
    RecordDataConfigElement row;
    row.ValueType = static_cast<int>(RecordDataValueType::IntValue);
    row.ValueName = name;
    row.NeedPersisted = persisted;
    row.HasStringCache = true;
    return row;
}

// ElementNum fixes the number of entries for the life of the list; stored text cannot make it
// longer.
RecordDataConfigElement ListRow(const char* name, int length, bool persisted = true) {
    RecordDataConfigElement row;
    row.ValueType = static_cast<int>(RecordDataValueType::IntArrayValue);
    row.ValueName = name;
    row.NeedPersisted = persisted;
    row.ElementNum = length;
    return row;
}

TEST(RecordIntElement, SettingClampsToTheUpperThenTheLowerBound) {
    struct Case {
        std::optional<int> Lower;
        std::optional<int> Upper;
        int Start;
        int Add;
        int Expected;
    };
    // The sum must not wrap before it is clamped: INT_MAX - 1 plus INT_MAX stays at INT_MAX even
    // without an upper bound, and the same holds downwards at INT_MIN.
    const std::vector<Case> cases = {
        {0, std::nullopt, 5, -10, 0},
        {std::nullopt, 10, 9, 3, 10},
        {std::nullopt, 10, 10, 1, 10}, // at the bound: stays there
        {0, 10, 4, 3, 7},
        {std::nullopt, std::nullopt, INT_MAX - 1, INT_MAX, INT_MAX},
        {std::nullopt, std::nullopt, INT_MIN + 1, INT_MIN, INT_MIN},
        {0, std::nullopt, INT_MAX, INT_MAX, INT_MAX},
    };
    for (const Case& c : cases) {
        DataTestEngine data;
        RecordDataConfigElement row = IntRow("GlobalDistance");
        // A bound counts only when its flag is set; the 0 put in for an absent bound must have no
        // effect, as the unbounded cases show.
        row.HasLowerBound = c.Lower.has_value();
        row.ElementMinValue = c.Lower.value_or(0);
        row.HasUpperBound = c.Upper.has_value();
        row.ElementMaxValue = c.Upper.value_or(0);
        RecordDataIntElement element(row);
        element.SetValue(c.Start);
        // Saving clears the changed mark left by SetValue, and deleting the key removes what was
        // written. If the key is there again at the end, AddValue alone must have marked the
        // element.
        element.Save();
        data.Prefs().DeleteKey("GlobalDistance");

        element.AddValue(c.Add);
        EXPECT_EQ(element.Value(), c.Expected) << c.Start << " + " << c.Add;
        EXPECT_EQ(element.GetStringValue(), std::to_string(c.Expected));
        element.Save();
        // This matters for 10 + 1 with a limit of 10: the value stays the same, yet it is written.
        // No case expects -1, so that default can only mean an absent key.
        EXPECT_EQ(data.Prefs().GetInt("GlobalDistance", -1), c.Expected) << "marked changed, also at a bound";
    }
}

// A stored value outside the bounds is damaged: it reads as the initial value, saying so.
TEST(RecordIntElement, LoadingReadsAStoredValueOutsideTheBoundsAsTheInitialValue) {
    DataTestEngine data;
    // The damaged value has to be in the store before the element is built, since loading happens
    // in the constructor.
    data.Prefs().SetInt("GlobalCoinNum", -7);
    RecordDataConfigElement row = IntRow("GlobalCoinNum");
    row.HasLowerBound = true;
    RecordDataIntElement coins(row);
    EXPECT_EQ(coins.Value(), 0);
    EXPECT_EQ(engine::Log::Count("'GlobalCoinNum' is damaged (\"-7\")"), 1u);
    // After the fallback the element works on from the initial value: 0 + 2 gives 2, with nothing
    // left of the -7.
    coins.AddValue(2);
    EXPECT_EQ(coins.Value(), 2);
}

// The text comes only from the cache and is not formatted on demand, so a row whose text is shown
// somewhere must set HasStringCache.
TEST(RecordIntElement, WithoutATextCacheTheTextIsEmptyAndLogged) {
    DataTestEngine data;
    RecordDataConfigElement row = IntRow("CurDistance", false);
    row.HasStringCache = false;
    RecordDataIntElement element(row);
    EXPECT_EQ(element.GetStringValue(), "");
    EXPECT_TRUE(engine::Log::Contains("CurDistance no string cache"));
}

TEST(RecordListElement, NegativeIndexesQueryTheSumTheLargestAndTheSmallest) {
    struct Case {
        std::vector<int> Entries;
        int ElementMinValue;
        int Sum;
        int Max;
        int Min;
    };
    // Both searches start from ElementMinValue rather than from the first entry. With a start of
    // 10, the entries 3 and 4 give a largest value of 10, and with a start of 0, the entries 3, 9
    // and 4 give a smallest of 0. An empty list returns the start value for both. The sum
    // saturates at either end of int.
    const std::vector<Case> cases = {
        {{0, 0, 0, 0, 0}, 0, 0, 0, 0},
        {{3, 9, 4}, 0, 16, 9, 0}, // the smallest never passes ElementMinValue
        {{-2, 5}, 0, 3, 5, -2},
        {{3, 4}, 10, 7, 10, 3},
        {{}, 0, 0, 0, 0},
        {{INT_MAX, INT_MAX}, 0, INT_MAX, INT_MAX, 0},
        {{INT_MIN, -1}, 0, INT_MIN, 0, INT_MIN},
    };
    for (const Case& c : cases) {
        DataTestEngine data;
        RecordDataConfigElement row =
            ListRow("GlobalCastSkillNumList", static_cast<int>(c.Entries.size()), false);
        // No lower bound is switched on here, so this value only seeds the searches and does not
        // clamp the entries: 3 and 4 still add up to 7.
        row.ElementMinValue = c.ElementMinValue;
        RecordDataIntArrayElement list(row);
        for (std::size_t i = 0; i < c.Entries.size(); ++i) {
            list.SetValue(static_cast<int>(i), c.Entries[i]);
        }
        EXPECT_EQ(list.GetValue(RecordDataIntArrayElement::SumIndex), c.Sum);
        EXPECT_EQ(list.GetValue(RecordDataIntArrayElement::MaxIndex), c.Max);
        EXPECT_EQ(list.GetValue(RecordDataIntArrayElement::MinIndex), c.Min);
    }
}

TEST(RecordListElement, EntriesAreClampedAndSaturate) {
    DataTestEngine data;
    RecordDataConfigElement row = ListRow("GlobalCrossObjectNumList", 3);
    row.HasUpperBound = true;
    row.ElementMaxValue = 100;
    row.HasLowerBound = true;
    row.ElementMinValue = -5;
    RecordDataIntArrayElement list(row);
    // Entries follow the same rules as single integers: 0 + 150 is cut to 100, -50 is raised to
    // -5, and 40 + INT_MAX saturates before the upper bound brings it to 100.
    list.AddValue(0, 150);
    list.SetValue(1, -50);
    list.AddValue(2, 40);
    list.AddValue(2, INT_MAX);
    EXPECT_EQ(list.GetValue(0), 100);
    EXPECT_EQ(list.GetValue(1), -5);
    EXPECT_EQ(list.GetValue(2), 100);
}

TEST(RecordListElement, AnIndexPastTheEndIsLoggedAndChangesNothing) {
    DataTestEngine data;
    RecordDataConfigElement row = ListRow("GlobalThemeRunDistanceList", 8);
    // An initial value other than 0 makes the fallback visible: reading index 8 of 8 entries
    // returns this 4.
    row.ElementInitValue = 4;
    RecordDataIntArrayElement list(row);
    EXPECT_EQ(list.GetValue(8), 4);
    EXPECT_TRUE(engine::Log::Contains("GlobalThemeRunDistanceList get value out of index"));
    list.AddValue(8, 1);
    EXPECT_TRUE(engine::Log::Contains("8/GlobalThemeRunDistanceList add value out of index"));
    list.SetValue(9, 1);
    EXPECT_TRUE(engine::Log::Contains("GlobalThemeRunDistanceList set value out of index"));
    // Eight untouched entries of 4 add up to 32, so neither rejected write reached a neighbouring
    // entry.
    EXPECT_EQ(list.GetValue(RecordDataIntArrayElement::SumIndex), 32);
    // The rejected writes still mark the list as changed, which is why Save writes it although its
    // contents are the same as at the start.
    list.Save();
    EXPECT_EQ(data.Prefs().GetString("GlobalThemeRunDistanceList"), "4,4,4,4,4,4,4,4")
        << "still marked changed";

    // Negative indexes are treated more strictly than large ones. The sum, largest and smallest
    // queries can only be read, so writing through one throws, and so does reading a negative
    // index that names no query.
    EXPECT_THROW(list.GetValue(-4), std::out_of_range);
    EXPECT_THROW(list.AddValue(RecordDataIntArrayElement::SumIndex, 1), std::out_of_range);
    EXPECT_THROW(list.SetValue(-3, 1), std::out_of_range);
}

TEST(RecordListElement, LoadsTheStoredPartsAndFillsTheRestWithTheInitialValue) {
    struct Case {
        const char* Stored;
        std::vector<int> Expected;
        bool Logged;
    };
    // A short list keeps its parts and is filled up, so "4,5" becomes 4, 5, 1, 1 without a
    // message. Too many parts or one unreadable part discards the whole text, including the parts
    // that were fine, so "4,five" does not keep its 4. Empty text counts as a list with no parts
    // and is not damage.
    const std::vector<Case> cases = {
        {"4,5", {4, 5, 1, 1}, false},
        {"4,5,6,7,8,9", {1, 1, 1, 1}, true},
        {"", {1, 1, 1, 1}, false},
        {"4,five", {1, 1, 1, 1}, true},
    };
    for (const Case& c : cases) {
        DataTestEngine data;
        data.Prefs().SetString("GlobalUseCharacterNumList", c.Stored);
        RecordDataConfigElement row = ListRow("GlobalUseCharacterNumList", 4);
        row.ElementInitValue = 1;
        RecordDataIntArrayElement list(row);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(list.GetValue(i), c.Expected[static_cast<std::size_t>(i)])
                << c.Stored << " entry " << i;
        }
        EXPECT_EQ(engine::Log::Contains("is damaged"), c.Logged) << c.Stored;
    }
}

TEST(RecordListElement, ANonPersistedListIsNeverWrittenAndResetsToItsInitialValue) {
    DataTestEngine data;
    RecordDataConfigElement row = ListRow("CurThemeRunTimeList", 3, false);
    row.ElementInitValue = 2;
    RecordDataIntArrayElement list(row);
    // The entry becomes 2 + 5 = 7, so the 2 read after Reset shows a return to the initial value
    // and not to 0.
    list.AddValue(1, 5);
    list.Save();
    EXPECT_FALSE(data.Prefs().HasKey("CurThemeRunTimeList"));
    EXPECT_EQ(list.GetStringValue(), "");
    list.Reset();
    EXPECT_EQ(list.GetValue(1), 2);
}

// Builds records on the shipped configuration. The asset is a member, so the address given to
// RecordData stays valid for the whole test, and each Load makes a new record that reads whatever
// the store holds at that moment.
class RecordDataShipped : public ::testing::Test {
protected:
    std::unique_ptr<RecordData> Load() {
        asset = data.Shipped(RecordConfigPath);
        return std::make_unique<RecordData>(&asset);
    }

    DataTestEngine data;
    DataConfigAsset asset;
};

TEST_F(RecordDataShipped, TheCoinBalanceNeverGoesBelowZero) {
    auto record = Load();
    record->SetGlobalCoinNum(30);
    // A spend larger than the balance is not refused: 30 - 50 ends at 0, so a caller that must
    // know whether the coins suffice has to compare first.
    record->AddValue(RecordDataType::GlobalCoinNum, -50);
    EXPECT_EQ(record->GlobalCoinNum(), 0);
    record->SetGlobalCoinNum(-1);
    EXPECT_EQ(record->GlobalCoinNum(), 0);
}

TEST_F(RecordDataShipped, SavingWritesOnlyThePersistedValuesThatChanged) {
    auto record = Load();
    // A new record has nothing marked as changed, so saving it must not even write the initial
    // values.
    record->Save();
    for (const auto& [name, type] : GlobalStringConst::RecordDataTypeDic) {
        EXPECT_FALSE(data.Prefs().HasKey(name)) << name << " was not changed";
    }

    record->AddValue(RecordDataType::GlobalDistance, 5);
    record->AddValue(RecordDataType::GlobalThemeRunDistanceList, 2, 7);
    // The two run values are changed as well, so their absence from the store comes from not being
    // persisted and not from being unchanged.
    record->AddValue(RecordDataType::CurCoinNum, 3);
    record->AddValue(RecordDataType::CurThemeRunDistanceList, 2, 7);
    record->Save();
    EXPECT_EQ(data.Prefs().GetInt("GlobalDistance"), 5);
    EXPECT_EQ(data.Prefs().GetString("GlobalThemeRunDistanceList"), "0,0,7,0,0,0,0,0");
    EXPECT_FALSE(data.Prefs().HasKey("GlobalRunTime"));
    EXPECT_FALSE(data.Prefs().HasKey("CurCoinNum"));
    EXPECT_FALSE(data.Prefs().HasKey("CurThemeRunDistanceList"));

    // Other values are put into the store behind the record's back. If Save wrote again, the 5 and
    // the full list would replace them.
    data.Prefs().SetInt("GlobalDistance", 99);
    data.Prefs().SetString("GlobalThemeRunDistanceList", "1");
    record->Save();
    EXPECT_EQ(data.Prefs().GetInt("GlobalDistance"), 99) << "unchanged since the last save";
    EXPECT_EQ(data.Prefs().GetString("GlobalThemeRunDistanceList"), "1");
}

TEST_F(RecordDataShipped, PersistedValuesComeBackAfterARestartAndRunValuesDoNot) {
    auto record = Load();
    record->SetGlobalCoinNum(1234);
    // Index 74 is the last of the 75 entries, so the whole list has to survive being joined to
    // text and split again.
    record->SetValue(RecordDataType::GlobalCharacterRunTimeList, 74, 9);
    record->SetValue(RecordDataType::CurDistance, 50);
    record->Save();
    // The record goes before its engine restarts, and the next one can then get its values only
    // from the store.
    record.reset();

    data.Restart();
    record = Load();
    EXPECT_EQ(record->GlobalCoinNum(), 1234);
    EXPECT_EQ(record->GetIntArrayValue(RecordDataType::GlobalCharacterRunTimeList, 74), 9);
    EXPECT_EQ(record->GetIntArrayValue(RecordDataType::GlobalCharacterRunTimeList,
                                       RecordDataIntArrayElement::SumIndex),
              9);
    EXPECT_EQ(record->GetIntValue(RecordDataType::CurDistance), 0);
}

TEST_F(RecordDataShipped, TheRunStartResetClearsOnlyTheCurrentRunValues) {
    auto record = Load();
    record->AddValue(RecordDataType::GlobalReliveNum, 2);
    // Indexes 9 here and 3 below are the last entries of their lists, so a reset that misses the
    // end of a list or clears the wrong one is noticed.
    record->AddValue(RecordDataType::GlobalCastSkillNumList, 9, 4);
    record->AddValue(RecordDataType::CurCoinNum, 3);
    record->SetValue(RecordDataType::CurBreakRecord, 1);
    record->AddValue(RecordDataType::CurCharacterListMostTimeList, 3, 6);
    record->ResetUnPersistedData();
    EXPECT_EQ(record->GetIntValue(RecordDataType::GlobalReliveNum), 2);
    EXPECT_EQ(record->GetIntArrayValue(RecordDataType::GlobalCastSkillNumList, 9), 4);
    EXPECT_EQ(record->GetIntValue(RecordDataType::CurCoinNum), 0);
    EXPECT_EQ(record->GetIntValue(RecordDataType::CurBreakRecord), 0);
    EXPECT_EQ(record->GetIntArrayValue(RecordDataType::CurCharacterListMostTimeList, 3), 0);
}

TEST_F(RecordDataShipped, DoublingTheRunCoinsSaturatesInsteadOfOverflowing) {
    struct Case {
        int RunCoins;
        int Balance;
        int DoubledRunCoins;
        int NewBalance;
    };
    const std::vector<Case> cases = {
        {100, 1000, 200, 1200},
        {INT_MAX / 2 + 1, 10, INT_MAX, INT_MAX},
        {INT_MAX, INT_MAX, INT_MAX, INT_MAX},
    };
    for (const Case& c : cases) {
        // Nothing is saved in this loop, so each case gets a record without the coins of the one
        // before.
        auto record = Load();
        record->SetValue(RecordDataType::CurCoinNum, c.RunCoins);
        record->SetGlobalCoinNum(c.Balance);
        // The score settlement's doubling: the run's coins double, then the balance gains them.
        record->AddValue(RecordDataType::CurCoinNum, record->GetIntValue(RecordDataType::CurCoinNum));
        record->AddValue(RecordDataType::GlobalCoinNum, record->GetIntValue(RecordDataType::CurCoinNum));
        EXPECT_EQ(record->GetIntValue(RecordDataType::CurCoinNum), c.DoubledRunCoins) << c.RunCoins;
        EXPECT_EQ(record->GlobalCoinNum(), c.NewBalance) << c.RunCoins;
    }
}

// Integer and list elements share one enum, so the compiler cannot catch a mix-up; the call throws
// instead of returning a made-up value. NotUsed still has an element, so looking it up gives no
// null.
TEST_F(RecordDataShipped, TheWrongKindOfOperationIsACallersError) {
    auto record = Load();
    EXPECT_THROW(record->GetIntValue(RecordDataType::GlobalThemeRunTimeList), std::logic_error);
    EXPECT_THROW(record->AddValue(RecordDataType::GlobalCoinNum, 0, 1), std::logic_error);
    EXPECT_NE(record->GetDataElement(RecordDataType::NotUsed), nullptr);
}

TEST_F(RecordDataShipped, ALaterRowWithTheSameNameReplacesTheEarlierOne) {
    nlohmann::json json = *data.Shipped(RecordConfigPath).Json;
    // Row 9 is the coin row. The copy goes to the end, beyond the last slot, so it can take effect
    // only because rows are matched by name and not by position.
    nlohmann::json row = json["ConfigElementList"][9];
    row["ElementInitValue"] = 77;
    json["ConfigElementList"].push_back(row);
    const DataConfigAsset made = DataTestEngine::Made(json);
    RecordData record(&made);
    EXPECT_EQ(record.GlobalCoinNum(), 77);
}

TEST(RecordDataConfigErrors, AMissingSlotOrAnUnknownNameStopsLoading) {
    DataTestEngine data;
    const nlohmann::json oneRow = {{"ConfigElementList",
                                    {{{"ValueName", "GlobalCoinNum"},
                                      {"ValueType", "IntValue"},
                                      {"NeedPersisted", true},
                                      {"HasLowerBound", true},
                                      {"HasUpperBound", false},
                                      {"HasStringCache", true},
                                      {"ElementInitValue", 0},
                                      {"ElementMaxValue", 0},
                                      {"ElementMinValue", 0},
                                      {"ElementMaxLength", 11},
                                      {"ElementNum", 0}}}}};
    const DataConfigAsset missing = DataTestEngine::Made(oneRow);
    try {
        RecordData record(&missing);
        ADD_FAILURE() << "a configuration without every slot loaded";
    } catch (const engine::ContentError& error) {
        // Slots are checked in order, so with only the coin row present the first one reported is
        // NotUsed. The message is checked because it is what tells someone editing the
        // configuration which row to add.
        EXPECT_NE(std::string(error.what()).find("has no row for NotUsed"), std::string::npos)
            << error.what();
    }

    nlohmann::json unknown = oneRow;
    unknown["ConfigElementList"][0]["ValueName"] = "GlobalGoldNum";
    const DataConfigAsset misnamed = DataTestEngine::Made(unknown);
    EXPECT_THROW(RecordData record(&misnamed), engine::ContentError);
}

} // namespace
