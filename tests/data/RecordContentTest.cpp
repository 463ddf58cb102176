// The shipped run-record configuration: one row per slot in slot order, the current-run
// rows not persisted and the totals persisted, the list lengths the run statistics index,
// and a coin balance that cannot go below zero.
#include "data/DataTestEngine.h"
#include "data/RecordDataConfig.h"
#include "frame/GlobalStringConst.h"

#include <gtest/gtest.h>
#include <map>
#include <string>

namespace {

// Holds the shipped record configuration to the assumptions that code and saved data make about
// it. Each test loads the same configuration afresh and looks at it from one side: the order and
// naming of its rows, the number of entries in its lists, and the bound on the coin balance. The
// first test also supports the last, which finds the coin row by using the enum value as a
// position.
TEST(RecordContent, EverySlotHasItsRowInSlotOrder) {
    DataTestEngine data;
    RecordDataConfig config;
    config.Load(data.Shipped("DataConfig/Record Data Config").Reader());
    ASSERT_EQ(config.ConfigElementList.size(), static_cast<std::size_t>(RecordDataType::RecordDataTypeCount));
    for (std::size_t slot = 0; slot < config.ConfigElementList.size(); ++slot) {
        const RecordDataConfigElement& row = config.ConfigElementList[slot];
        EXPECT_EQ(static_cast<std::size_t>(GlobalStringConst::RecordDataTypeDic.at(row.ValueName)), slot)
            << row.ValueName;
        // The name alone decides the expected kind, so a new list record must end in "List" and a
        // plain integer must not.
        const bool list = row.ValueName.ends_with("List");
        EXPECT_EQ(row.ValueType,
                  static_cast<int>(list ? RecordDataValueType::IntArrayValue : RecordDataValueType::IntValue))
            << row.ValueName;
        // NotUsed takes a slot to keep the numbering but is grouped with the run values, so it is
        // not persisted either.
        const bool run = row.ValueName.starts_with("Cur") || row.ValueName == "NotUsed";
        EXPECT_EQ(row.NeedPersisted, !run) << row.ValueName;
        // The longest int, -2147483648, takes 11 characters with its sign.
        EXPECT_GE(row.ElementMaxLength, 11) << row.ValueName << " holds any int as text";
    }
}

// A new list, or a list of another length, needs its entry changed here together with the
// configuration.
TEST(RecordContent, ListsHaveTheLengthsTheRunStatisticsIndex) {
    const std::map<std::string, int> lengths = {
        {"CurCharacterListDistanceList", 4},     {"CurCharacterListTimeList", 4},
        {"CurCharacterListMostDistanceList", 4}, {"CurCharacterListMostTimeList", 4},
        {"GlobalThemeRunDistanceList", 8},       {"CurThemeRunDistanceList", 8},
        {"GlobalThemeRunTimeList", 8},           {"CurThemeRunTimeList", 8},
        {"GlobalCharacterRunDistanceList", 75},  {"CurCharacterRunDistanceList", 75},
        {"GlobalCharacterRunTimeList", 75},      {"CurCharacterRunTimeList", 75},
        {"GlobalUseCharacterNumList", 75},       {"CurUseCharacterNumList", 75},
        {"GlobalCastSkillNumList", 10},          {"CurCastSkillNumList", 10},
        {"GlobalColliderObjectNumList", 7},      {"CurColliderObjectNumList", 7},
        {"GlobalCrossObjectNumList", 6},         {"CurCrossObjectNumList", 6},
        {"GlobalColliderObjectDeadNumList", 9},  {"CurColliderObjectDeadNumList", 9},
    };
    DataTestEngine data;
    RecordDataConfig config;
    config.Load(data.Shipped("DataConfig/Record Data Config").Reader());
    int lists = 0;
    for (const RecordDataConfigElement& row : config.ConfigElementList) {
        if (row.ValueType == static_cast<int>(RecordDataValueType::IntArrayValue)) {
            ++lists;
            // This has to stop the test, because at() on the next line would throw for an unknown
            // name.
            ASSERT_TRUE(lengths.contains(row.ValueName)) << row.ValueName;
            EXPECT_EQ(row.ElementNum, lengths.at(row.ValueName)) << row.ValueName;
        }
    }
    // The loop only sees lists that are present; the count catches one that was dropped from the
    // configuration or turned into a plain integer.
    EXPECT_EQ(lists, static_cast<int>(lengths.size()));
}

TEST(RecordContent, TheCoinBalanceHasALowerBoundOfZero) {
    DataTestEngine data;
    RecordDataConfig config;
    config.Load(data.Shipped("DataConfig/Record Data Config").Reader());
    const RecordDataConfigElement& coins =
        config.ConfigElementList[static_cast<std::size_t>(RecordDataType::GlobalCoinNum)];
    // The minimum takes effect only together with this flag, so a minimum of 0 alone would still
    // let the balance go negative.
    EXPECT_TRUE(coins.HasLowerBound);
    EXPECT_EQ(coins.ElementMinValue, 0);
    EXPECT_GE(coins.ElementInitValue, 0);
}

} // namespace
