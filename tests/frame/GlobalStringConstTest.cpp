// The fixed string tables: every name table matches the enumeration it names, the
// button table reaches the messages that carry a button's state, and the dictionaries
// hold what their users look up.
#include "frame/GlobalStringConst.h"

#include "frame/Util.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Pairs an enumerator's number with its spelling, so that a test can check both against a table
// position.
struct NamedValue {
    int Value;
    std::string_view Name;
};

// Each list names the values of `Enum` in value order; the compiler checks that every
// name exists, the tests that the order and the strings agree with the tables.
#define NAMED(value)                                                                                         \
    NamedValue {                                                                                             \
        static_cast<int>(Enum::value), #value                                                                \
    }

// NAMED finds its value through the local alias Enum, so each list function has to declare one.
// Here NAMED(Bull) gives the spelling "Bull" with TagType::Bull's number, which must be 2 because
// it stands third.
std::vector<NamedValue> TagTypeNames() {
    using Enum = TagType;
    // Looks alphabetical but follows value order: CharacterMainController comes before
    // CharacterController, and WaterHole before Water. Sorting the list would break the position
    // checks. A new tag goes in at the position of its value.
    return {NAMED(BigBuffItem),
            NAMED(BoxItem),
            NAMED(Bull),
            NAMED(Bullet),
            NAMED(Character),
            NAMED(CharacterCageFinded),
            NAMED(CharacterCageUnfinded),
            NAMED(CharacterMainController),
            NAMED(CharacterController),
            NAMED(Chomper),
            NAMED(Crab),
            NAMED(DecorateUfo),
            NAMED(DinoRock),
            NAMED(EasterEggTree),
            NAMED(Effect),
            NAMED(GoldBoxItem),
            NAMED(Ground),
            NAMED(GroundEdge),
            NAMED(Item),
            NAMED(ItemBody),
            NAMED(Landform),
            NAMED(Mammoth),
            NAMED(Magma),
            NAMED(Meat),
            NAMED(Meteor),
            NAMED(MonkeyBuffCollider),
            NAMED(MonkeyBuffItem),
            NAMED(NearTrigger),
            NAMED(Obstacle),
            NAMED(RockS),
            NAMED(RockM),
            NAMED(RockL),
            NAMED(RockX),
            NAMED(Shark),
            NAMED(Skeletons),
            NAMED(SkeletonsBody),
            NAMED(SpecialItem),
            NAMED(SpecialItemBomb),
            NAMED(SpecialItemBullet),
            NAMED(Tomb),
            NAMED(Tree),
            NAMED(TreeBody),
            NAMED(Ufo),
            NAMED(UfoBody),
            NAMED(UfoItem),
            NAMED(Untagged),
            NAMED(Volcano),
            NAMED(WaterBelow),
            NAMED(WaterHole),
            NAMED(Water),
            NAMED(WaterEdge)};
}

std::vector<NamedValue> ObjectTypeNames() {
    using Enum = ObjectType;
    // Positions run from Landforms at 0 to Character at 5. The enumeration's ObjectTypeCount
    // member is left out because it has no string in the table.
    return {NAMED(Landforms), NAMED(Obstacle), NAMED(Decorate), NAMED(Item), NAMED(Effect), NAMED(Character)};
}

std::vector<NamedValue> LevelLayerTypeNames() {
    using Enum = LevelLayerType;
    // Read across the rows, not down the columns: LeftGround follows CenterGround and has position
    // 4, and MixObstacle closes the list at 10.
    return {NAMED(NearbyView),        NAMED(BelowWater),         NAMED(AboveWater), NAMED(CenterGround),
            NAMED(LeftGround),        NAMED(RightGround),        NAMED(Cloud),      NAMED(Weather),
            NAMED(LeftWaterDecorate), NAMED(RightWaterDecorate), NAMED(MixObstacle)};
}

std::vector<NamedValue> AudioTypeNames() {
    using Enum = AudioType;
    // Also read row by row, three to a row, which puts CharacterStart at position 5 and GameCandy
    // at 12.
    return {NAMED(UIMain),         NAMED(GameMain),      NAMED(GameStop),
            NAMED(GameOver),       NAMED(Environment),   NAMED(CharacterStart),
            NAMED(CharacterRun),   NAMED(CharacterDrop), NAMED(CharacterHitStone),
            NAMED(CharacterVoice), NAMED(GameEdu),       NAMED(UIButton),
            NAMED(GameCandy)};
}

std::vector<NamedValue> CharacterDeadTypeNames() {
    using Enum = CharacterDeadType;
    // Compared with the table called DeadType, whose name does not follow the Str ending of the
    // other four. ColliderRock is position 0 and Squeeze is 12.
    return {NAMED(ColliderRock),    NAMED(ColliderCrab),  NAMED(ColliderChomper),  NAMED(ColliderBull),
            NAMED(ColliderMammoth), NAMED(ColliderShark), NAMED(ColliderSkeleton), NAMED(ColliderMagma),
            NAMED(ColliderMeteor),  NAMED(DropSea),       NAMED(DropWater),        NAMED(Save),
            NAMED(Squeeze)};
}

std::vector<NamedValue> RecordDataTypeNames() {
    using Enum = RecordDataType;
    // NotUsed takes position 0. From GlobalCoinNum at 9 to GlobalClickNewCharacterNum at 29, the
    // Global entries are repeated in the same order by the Cur entries from 30 to 50, so partners
    // lie 21 apart. For example, GlobalCoinNum is 9 and CurCoinNum is 30. An entry added to one
    // run shifts the positions after it.
    return {NAMED(NotUsed),
            NAMED(GlobalReliveNum),
            NAMED(GlobalDeadTime),
            NAMED(SingleMostDistance),
            NAMED(CurBreakRecord),
            NAMED(CurCharacterListDistanceList),
            NAMED(CurCharacterListTimeList),
            NAMED(CurCharacterListMostDistanceList),
            NAMED(CurCharacterListMostTimeList),
            NAMED(GlobalCoinNum),
            NAMED(GlobalDistance),
            NAMED(GlobalThemeRunDistanceList),
            NAMED(GlobalCharacterRunDistanceList),
            NAMED(GlobalRunTime),
            NAMED(GlobalThemeRunTimeList),
            NAMED(GlobalCharacterRunTimeList),
            NAMED(GlobalSaveCharacterNum),
            NAMED(GlobalUseCharacterNum),
            NAMED(GlobalUseCharacterNumList),
            NAMED(GlobalCastSkillNum),
            NAMED(GlobalCastSkillNumList),
            NAMED(GlobalUseRockNum),
            NAMED(GlobalColliderObjectNumList),
            NAMED(GlobalCrossObjectNumList),
            NAMED(GlobalColliderObjectDeadNumList),
            NAMED(GlobalDropWaterNum),
            NAMED(GlobalCollectSkillElement),
            NAMED(GlobalCollectItemNum),
            NAMED(GlobalCastItemNum),
            NAMED(GlobalClickNewCharacterNum),
            NAMED(CurCoinNum),
            NAMED(CurDistance),
            NAMED(CurThemeRunDistanceList),
            NAMED(CurCharacterRunDistanceList),
            NAMED(CurRunTime),
            NAMED(CurThemeRunTimeList),
            NAMED(CurCharacterRunTimeList),
            NAMED(CurSaveCharacterNum),
            NAMED(CurUseCharacterNum),
            NAMED(CurUseCharacterNumList),
            NAMED(CurCastSkillNum),
            NAMED(CurCastSkillNumList),
            NAMED(CurUseRockNum),
            NAMED(CurColliderObjectNumList),
            NAMED(CurCrossObjectNumList),
            NAMED(CurColliderObjectDeadNumList),
            NAMED(CurDropWaterNum),
            NAMED(CurCollectSkillElement),
            NAMED(CurCollectItemNum),
            NAMED(CurCastItemNum),
            NAMED(CurClickNewCharacterNum)};
}

#undef NAMED

// Takes any table with size() and indexing, so tables of different lengths share one check. It
// returns void because ASSERT_EQ leaves the function with a plain return.
template <class Table>
void ExpectNameTable(const std::vector<NamedValue>& names, const Table& table) {
    // Stops here on a size mismatch, which keeps the loop from reading past the shorter table.
    // This ends just the one comparison; the calling test goes on to its next table.
    ASSERT_EQ(names.size(), table.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Two separate failures are told apart: this line catches a list or enumeration out of
        // order, the next a table string that differs. If two names in the list were swapped, both
        // positions would fail here.
        EXPECT_EQ(names[i].Value, static_cast<int>(i)) << names[i].Name << " is out of value order";
        EXPECT_EQ(table[i], names[i].Name) << "entry " << i;
    }
}

TEST(GlobalStringConst, NameTablesSpellEveryValueOfTheirEnumeration) {
    ExpectNameTable(TagTypeNames(), GlobalStringConst::TagTypeStr);
    ExpectNameTable(ObjectTypeNames(), GlobalStringConst::ObjectTypeStr);
    ExpectNameTable(LevelLayerTypeNames(), GlobalStringConst::LevelLayerTypeStr);
    ExpectNameTable(AudioTypeNames(), GlobalStringConst::AudioTypeStr);
    ExpectNameTable(CharacterDeadTypeNames(), GlobalStringConst::DeadType);
    // Pins the number of tags. Adding one to the enumeration, table and list together passes the
    // comparison above but still stops here; the tag dictionary test further down counts on the
    // same total.
    EXPECT_EQ(TagTypeNames().size(), 51u);
}

TEST(GlobalStringConst, GetStringGivesTheNameOfTheValue) {
    EXPECT_EQ(GlobalStringConst::GetString(TagType::Untagged), "Untagged");
    EXPECT_EQ(GlobalStringConst::GetString(AudioType::UIButton), "UIButton");
    EXPECT_EQ(GlobalStringConst::GetString(ObjectType::Character), "Character");
    EXPECT_EQ(GlobalStringConst::GetString(LevelLayerType::MixObstacle), "MixObstacle");
}

TEST(GlobalStringConst, GetStringOfAValueOutsideItsTableThrows) {
    // The count members stand in for a value that has no table entry. TagType is given its limit
    // through the separate TagTypeCount, hence the cast. The lookup has to throw, not read beyond
    // the table.
    EXPECT_THROW(GlobalStringConst::GetString(ObjectType::ObjectTypeCount), std::out_of_range);
    EXPECT_THROW(GlobalStringConst::GetString(AudioType::AudioTypeCount), std::out_of_range);
    EXPECT_THROW(GlobalStringConst::GetString(LevelLayerType::LevelLayerTypeCount), std::out_of_range);
    EXPECT_THROW(GlobalStringConst::GetString(static_cast<TagType>(TagTypeCount)), std::out_of_range);
}

TEST(GlobalStringConst, RecordDictionaryMapsEverySlotNameToItsSlot) {
    const std::vector<NamedValue> names = RecordDataTypeNames();
    // The list, the enumeration's count and the dictionary must have one size. Since the loop then
    // finds each distinct name in the dictionary, the dictionary can hold no extra key.
    ASSERT_EQ(names.size(), static_cast<std::size_t>(RecordDataType::RecordDataTypeCount));
    ASSERT_EQ(GlobalStringConst::RecordDataTypeDic.size(), names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(names[i].Value, static_cast<int>(i)) << names[i].Name << " is out of value order";
        // A missing name makes at() throw, which ends the test instead of adding an entry.
        EXPECT_EQ(static_cast<int>(GlobalStringConst::RecordDataTypeDic.at(std::string(names[i].Name))),
                  names[i].Value)
            << names[i].Name;
    }
    EXPECT_EQ(GlobalStringConst::RecordDataTypeDic.at("GlobalCoinNum"), RecordDataType::GlobalCoinNum);
}

TEST(GlobalStringConst, EveryButtonPostsAMessageInUse) {
    EXPECT_EQ(GlobalStringConst::ButtonMessageDic.size(), 65u);
    for (const auto& [button, message] : GlobalStringConst::ButtonMessageDic) {
        const int value = static_cast<int>(message);
        // The range is asserted first because the number is used as an index into MessageTypeNames
        // just below.
        ASSERT_GE(value, 0) << button;
        ASSERT_LT(value, MessageCount) << button;
        // An empty name in that table marks a message number that is not in use, so a button
        // mapped to one would post something without a name.
        EXPECT_FALSE(MessageTypeNames[static_cast<std::size_t>(value)].empty())
            << button << " posts the unused message " << value;
        EXPECT_TRUE(button.ends_with("Button")) << button;
    }
}

TEST(GlobalStringConst, ButtonsThatCarryTheirStatePostMessagesWithAButtonPayload) {
    // The messages whose payload is the pressed button's state.
    const std::set<MessageType> buttonPayload = {MessageType::EduGameSelectThemeChange,
                                                 MessageType::EduGameSelectCharacterChange,
                                                 MessageType::EduSelectCharacterType,
                                                 MessageType::EduPartyGuess,
                                                 MessageType::HandleSwitch,
                                                 MessageType::LanguageSwitch,
                                                 MessageType::ShowAchievementUI,
                                                 MessageType::ShowRankUI,
                                                 MessageType::ConnectUs,
                                                 MessageType::ChangeMission,
                                                 MessageType::SharePoster,
                                                 MessageType::WatchAd,
                                                 MessageType::QuickHatch,
                                                 MessageType::QuickCollectVending,
                                                 MessageType::QuickLevelUpVending};
    const std::vector<std::string_view> stateButtons = {"GuessButton",
                                                        "HandleChangeButton",
                                                        "LanguageButton",
                                                        "AchievementButton",
                                                        "RankButton",
                                                        "ConnectButton",
                                                        "MissionChangeButton",
                                                        "SharePosterButton",
                                                        "GifButton",
                                                        "WatchAdButton",
                                                        "TwiceIconButton",
                                                        "HatchButton",
                                                        "QCollectThemeStoreButton",
                                                        "QThemeLevelUpButton"};
    for (const std::string_view button : stateButtons) {
        const auto it = GlobalStringConst::ButtonMessageDic.find(button);
        // Asserted before the iterator is read, so a button missing from the dictionary stops the
        // test with its name.
        ASSERT_NE(it, GlobalStringConst::ButtonMessageDic.end()) << button;
        EXPECT_TRUE(buttonPayload.contains(it->second)) << button;
    }
}

TEST(GlobalStringConst, ButtonsThatShareAMessage) {
    struct Case {
        std::string_view Button;
        MessageType Message;
    };
    // Nine buttons lead to four messages. WatchAd has three of them, so its handler cannot tell
    // from the message type alone which one was pressed.
    const Case cases[] = {
        {"QuitButton", MessageType::ToEduGame},       {"BackHomeButton", MessageType::ToEduGame},
        {"PlayButton", MessageType::ToRunGame},       {"StartButton", MessageType::ToRunGame},
        {"GifButton", MessageType::WatchAd},          {"WatchAdButton", MessageType::WatchAd},
        {"TwiceIconButton", MessageType::WatchAd},    {"PartyCloseButton", MessageType::EduPartyClose},
        {"ReceiveButton", MessageType::EduPartyClose}};
    for (const Case& c : cases) {
        EXPECT_EQ(GlobalStringConst::ButtonMessageDic.find(c.Button)->second, c.Message) << c.Button;
    }
}

TEST(GlobalStringConst, StaticLabelKeysCoverEveryCommonTextButTwo) {
    const auto& dic = GlobalStringConst::StaticLabelTextDic;
    // Collects the distinct values, so that comparing its size with the dictionary's shows how
    // many keys share a value.
    std::set<int> values;
    for (const auto& [key, type] : dic) {
        values.insert(static_cast<int>(type));
    }
    EXPECT_EQ(dic.size(), 134u);
    // 134 keys with 133 values leaves room for one shared value. Share and ShareGame are that
    // pair, both giving 65, as the next two checks show.
    EXPECT_EQ(values.size(), 133u) << "only one value has two keys";
    EXPECT_EQ(static_cast<int>(dic.at("ShareGame")), 65);
    EXPECT_EQ(dic.at("Share"), dic.at("ShareGame"));
    EXPECT_EQ(dic.at("UnlockGarage"), UiStaticLabelTextType::UnlockGarage);
    EXPECT_EQ(dic.at("Ad"), UiStaticLabelTextType::Ad);
    EXPECT_EQ(dic.at("MissionProgress"), UiStaticLabelTextType::MissionProgress)
        << "the mission rows' line break";
    // These six numbers have no key. The numbers 0 to 138 make 139, and taking away six leaves the
    // 133 distinct values counted above, so a further gap would upset the totals.
    for (const int missing : {32, 104, 117, 118, 119, 136}) {
        EXPECT_FALSE(values.contains(missing)) << missing;
    }
    // The set is ordered, so its last element is the highest value in use.
    EXPECT_EQ(*values.rbegin(), 138);
}

TEST(GlobalStringConst, HeadIconNamesArePaddedIdsAndThemeDigits) {
    const auto& dic = GlobalStringConst::CharacterHeadIconNameDic;
    // The total is 75 ids from 0 to 74 plus 8 negative keys from -8 to -1.
    EXPECT_EQ(dic.size(), 83u);
    EXPECT_EQ(dic.at(7), "007");
    // A negative key stands for a digit, found as -key - 1: -8 gives 7 and -1 gives 0. This keeps
    // these names clear of the ids, which start at 0.
    EXPECT_EQ(dic.at(-8), "7");
    EXPECT_EQ(dic.at(-1), "0");
    for (int id = 0; id <= 74; ++id) {
        // Ties the stored names to the function that builds them, so changing the padding in one
        // place and not the other fails here.
        EXPECT_EQ(dic.at(id), Util::GetCharacterHeadName(id));
    }
    // The nearest keys outside both ends of the range, 75 and -9, must be refused.
    EXPECT_THROW(dic.at(75), std::out_of_range);
    EXPECT_THROW(dic.at(-9), std::out_of_range);
}

TEST(GlobalStringConst, AdTagsMapBackToTheirPointButTheStartMenu) {
    const auto& dic = GlobalStringConst::AdTagsIndexDic;
    EXPECT_EQ(dic.size(), 8u);
    // Goes from point to tag and back to the same number. The loop ends before StartMenu, so a
    // point added after StartMenu would not be checked here.
    for (int point = 0; point < static_cast<int>(AdPoint::StartMenu); ++point) {
        const std::string_view tag = GlobalStringConst::AdTags[static_cast<std::size_t>(point)];
        EXPECT_EQ(static_cast<int>(dic.find(tag)->second), point) << tag;
    }
    // StartMenu has a tag but no way back from it: code that looks a point up by tag must expect
    // this one to be absent.
    EXPECT_FALSE(dic.contains("start_menu"));
    EXPECT_EQ(GlobalStringConst::AdTags[static_cast<std::size_t>(AdPoint::StartMenu)], "start_menu");
}

TEST(GlobalStringConst, TagDictionaryHoldsEveryTagButBoxItem) {
    const auto& dic = GlobalStringConst::TagDic;
    // One fewer than the 51 tags. The keys are distinct and each tag's name must equal its key, so
    // 50 entries stand for 50 different tags, and BoxItem is the one left over.
    EXPECT_EQ(dic.size(), 50u);
    EXPECT_FALSE(dic.contains("BoxItem"));
    for (const auto& [name, tag] : dic) {
        EXPECT_EQ(GlobalStringConst::GetString(tag), name);
    }
}

TEST(GlobalStringConst, SponsorIconsHaveTwoLooksPerRank) {
    const auto& dic = GlobalStringConst::AdIconNameDic;
    // Ranks 0 to 8 appear twice, once under the rank itself and once under rank + 100, which makes
    // 18.
    EXPECT_EQ(dic.size(), 18u);
    // Rank 8 breaks the naming rule that the loop checks for the lower ranks: its icons are 099
    // and 199, not 008 and 108. The loop therefore stops at 7, where the names are 007 and 107.
    EXPECT_EQ(dic.at(8), "099");
    EXPECT_EQ(dic.at(108), "199");
    for (int rank = 0; rank < 8; ++rank) {
        EXPECT_EQ(dic.at(rank), Util::GetCharacterHeadName(rank));
        EXPECT_EQ(dic.at(rank + 100), std::to_string(rank + 100));
    }
}

TEST(GlobalStringConst, MissingKeysFailWithOutOfRange) {
    // A failed at() has to throw and not hand back a default, so a misspelt key shows up at the
    // lookup.
    EXPECT_THROW(GlobalStringConst::ButtonMessageDic.at("NoSuchButton"), std::out_of_range);
    EXPECT_THROW(GlobalStringConst::StaticLabelTextDic.at("NoSuchLabel"), std::out_of_range);
    EXPECT_THROW(GlobalStringConst::RecordDataTypeDic.at("NoSuchRecord"), std::out_of_range);
    EXPECT_THROW(GlobalStringConst::AdTagsIndexDic.at("start_menu"), std::out_of_range);
    // Key 9 falls in the gap between the two runs of icon keys, 0 to 8 and 100 to 108.
    EXPECT_THROW(GlobalStringConst::AdIconNameDic.at(9), std::out_of_range);
}

} // namespace
