// The run-state objects at their edges: the island draw with one island unlocked, the
// start island, the item draw while an item is out and the big box's conditions, the
// ability's collect cycle, the queue view and its counters.
#include "data/DataBalance.h"
#include "data/GameData.h"
#include "data/ThemeData.h"
#include "run/state/RunAbilityState.h"
#include "run/state/RunCharacterState.h"
#include "run/state/RunItemState.h"
#include "run/state/RunStateFixture.h"
#include "run/state/RunThemeState.h"
#include "services/AdManager.h"

#include <vector>

namespace {

// Drives the run-state objects directly: a test writes the records, theme data or balance values
// an object reads, makes the calls of a run in order, then compares the object's public state. The
// theme, item and ability objects take their inputs from global managers, so their fixtures start
// a whole game through RunStateTest. The character queue gets its input through arguments, so its
// tests run without a game. Edge values sit in small case structs that feed the parameterised
// suites.
class RunStates : public RunStateTest {};

TEST_F(RunStates, WithOneIslandUnlockedTheThemeChangeKeepsItAndStillListsIt) {
    ThemeData& themes = *DataManager::Instance()->GetThemeData();
    // The first half rests on this: with a single candidate the draw cannot move, whatever it
    // picks.
    ASSERT_EQ(themes.GetAllUnLockTheme().size(), 1u) << "a fresh store has one island";
    RunThemeState theme;
    theme.Reset();
    const ThemeType only = theme.CurThemeType;
    theme.UpdateTheme();
    theme.UpdateTheme();
    EXPECT_EQ(theme.CurThemeType, only);
    // Reset puts the start island in the list and each of the two changes appends one more, even
    // when the island stays the same: 1 + 2 = 3 entries.
    EXPECT_EQ(theme.ShowThemeList(), (std::vector<ThemeType>{only, only, only}));

    // Picks an island that differs from the current one, so that two distinct islands are unlocked
    // whichever one the store began with.
    const ThemeType other = only == ThemeType::ThemeCity ? ThemeType::ThemeRural : ThemeType::ThemeCity;
    themes.UnlockTheme(other);
    // One change could move on by luck. If the draw could repeat the current island, an even pick
    // between two would still pass six rounds about once in 64.
    for (int i = 0; i < 6; ++i) {
        const ThemeType last = theme.ShowThemeList().back();
        theme.UpdateTheme();
        EXPECT_NE(theme.CurThemeType, last) << "with two islands every change moves on";
        EXPECT_EQ(theme.ShowThemeList().back(), theme.CurThemeType);
    }
}

struct StartCase {
    int StartThemeId;
    ThemeType Start;
};

class RunThemeStart : public RunStateTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(RunThemeStart, TheRunStartsOnTheChosenIslandElseTheCity) {
    // Stored before Reset, which must pick it up; the id is a plain integer and may match no
    // island.
    DataManager::Instance()->GetGameData()->StartThemeId = GetParam().StartThemeId;
    RunThemeState theme;
    // Leaves an entry in the list first, so the check on the list also proves that Reset clears
    // what earlier changes added.
    theme.UpdateTheme();
    theme.Reset();
    EXPECT_EQ(theme.CurThemeType, GetParam().Start);
    EXPECT_EQ(theme.ShowThemeList(), std::vector<ThemeType>{GetParam().Start});
}

// Ids 0 and 3 name islands, while -1 and 99 fall outside on either side and must end on the city
// instead of failing.
INSTANTIATE_TEST_SUITE_P(Islands, RunThemeStart,
                         ::testing::Values(StartCase{-1, ThemeType::ThemeCity},
                                           StartCase{0, ThemeType::ThemeCity},
                                           StartCase{3, ThemeType::ThemePunk},
                                           StartCase{99, ThemeType::ThemeCity}),
                         [](const auto& info) {
                             // GoogleTest allows no minus sign in a test name, so -1 becomes
                             // "IdMinus1" while 99 becomes "Id99".
                             const int id = info.param.StartThemeId;
                             return "Id" + (id < 0 ? "Minus" + std::to_string(-id) : std::to_string(id));
                         });

// Every draw that is not "nothing" gives the big box, from the first metre on.
class RunItems : public RunStateTest {
protected:
    // The base class starts the game first, so the balance values written here are the last ones
    // set before a test draws.
    void SetUp() override {
        RunStateTest::SetUp();
        BalanceConfig& balance = DataBalance::Instance()->Config;
        balance.ItemRateArray = {0, 0, 100, 100, 100};
        balance.BigBoxMinDistance = 0;
    }
    // Drawing works on a const state and so books nothing: all twenty draws run under the same
    // conditions, and one odd result makes the whole comparison fail.
    std::vector<ItemType> Draws(const RunItemState& items) const {
        std::vector<ItemType> draws;
        for (int i = 0; i < 20; ++i) {
            draws.push_back(items.NextShowItemType());
        }
        return draws;
    }
};

TEST_F(RunItems, NothingIsPlacedWhileAnyItemIsOnTheTrackOrInUse) {
    for (const ItemType type : {ItemType::GoldBox, ItemType::BigBox, ItemType::Ufo}) {
        for (const bool used : {false, true}) {
            RunItemState items;
            // Placed and in use are entered by different calls and left by their own partners:
            // ShowItem with HideItem, UseItem with FinishUseItem.
            used ? items.UseItem(type) : items.ShowItem(type);
            EXPECT_EQ(Draws(items), std::vector<ItemType>(20, ItemType::NoItem))
                << static_cast<int>(type) << (used ? " in use" : " placed");
            used ? items.FinishUseItem(type) : items.HideItem(type);
            // For the big box itself this also shows that using one does not set HasUseBigBox,
            // since that flag would turn the draws into gold boxes.
            EXPECT_EQ(Draws(items), std::vector<ItemType>(20, ItemType::BigBox)) << static_cast<int>(type);
        }
    }
}

struct BigBoxCase {
    const char* Name;
    bool Collected;
    bool AdReady;
    ItemType Drawn;
    friend void PrintTo(const BigBoxCase& c, std::ostream* os) { *os << c.Name; }
};

class RunItemBigBox : public RunItems, public ::testing::WithParamInterface<BigBoxCase> {};

TEST_P(RunItemBigBox, IsOfferedOnlyWithAnAdReadyAndNoneCollected) {
    const BigBoxCase& c = GetParam();
    // Replaces the client the draw asks for a ready ad, so it has to happen before Draws.
    AdManager::Client() = LocalAdClient(c.AdReady);
    RunItemState items;
    items.HasUseBigBox = c.Collected;
    EXPECT_EQ(Draws(items), std::vector<ItemType>(20, c.Drawn));
}

// Each refusing row breaks a single condition, so a failure points at the one that was ignored.
// The refused big box becomes a gold box, not an empty draw.
INSTANTIATE_TEST_SUITE_P(Conditions, RunItemBigBox,
                         ::testing::Values(BigBoxCase{"AdReady", false, true, ItemType::BigBox},
                                           BigBoxCase{"AlreadyCollected", true, true, ItemType::GoldBox},
                                           BigBoxCase{"NoAdReady", false, false, ItemType::GoldBox}),
                         [](const auto& info) { return std::string(info.param.Name); });

struct ReleaseCase {
    AbilityCollectState Before;
    AbilityCollectState After;
};

class RunAbilityRelease : public RunStateTest, public ::testing::WithParamInterface<ReleaseCase> {};

TEST_P(RunAbilityRelease, OnlyAReadyAbilityIsReleased) {
    RunAbilityState ability;
    // Set directly, so the case needs no collected elements and tests ReleaseAbility alone.
    ability.CurAbilityCollectState = GetParam().Before;
    ability.ReleaseAbility();
    EXPECT_EQ(ability.CurAbilityCollectState, GetParam().After);
}

INSTANTIATE_TEST_SUITE_P(
    States, RunAbilityRelease,
    ::testing::Values(ReleaseCase{AbilityCollectState::Collect, AbilityCollectState::Collect},
                      ReleaseCase{AbilityCollectState::Ready, AbilityCollectState::Keep},
                      ReleaseCase{AbilityCollectState::Keep, AbilityCollectState::Keep}));

struct KindChangeCase {
    int Collected;
    AbilityCollectState BackOnNormal;
};

class RunAbilityKind : public RunStateTest, public ::testing::WithParamInterface<KindChangeCase> {};

TEST_P(RunAbilityKind, AChangeOfKindRestartsCollectingAndEnoughElementsReadyItAgain) {
    // The count lives in the records, not in the ability, so it survives the changes of kind
    // below.
    Records().SetValue(RecordDataType::CurCollectSkillElement, GetParam().Collected);
    RunAbilityState ability;
    // Starting from Ready makes the fall back to Collect visible when the kind changes.
    ability.ReadyAbility();
    ability.UpdateAbilityType(RunLevelStateType::SaveCharacter);
    EXPECT_EQ(ability.AbilityType, RunLevelStateType::SaveCharacter);
    EXPECT_EQ(ability.CurAbilityCollectState, AbilityCollectState::Collect);
    // An update without a change of kind must not ready the ability either, even with ten elements
    // in the records.
    ability.UpdateAbilityType(RunLevelStateType::SaveCharacter);
    EXPECT_EQ(ability.CurAbilityCollectState, AbilityCollectState::Collect) << "shooting is not collected";
    ability.UpdateAbilityType(RunLevelStateType::Normal);
    EXPECT_EQ(ability.CurAbilityCollectState, GetParam().BackOnNormal);
}

// The two sides of the threshold the fixture sets: 10 elements ready the ability, 9 leave it
// collecting.
INSTANTIATE_TEST_SUITE_P(
    Collected, RunAbilityKind,
    ::testing::Values(KindChangeCase{RunStateTest::NeedSkill, AbilityCollectState::Ready},
                      KindChangeCase{RunStateTest::NeedSkill - 1, AbilityCollectState::Collect}),
    [](const auto& info) { return std::to_string(info.param.Collected) + "Elements"; });

TEST_F(RunStates, EndingTheCollectedAbilityEmptiesTheRunsElements) {
    Records().SetValue(RecordDataType::CurCollectSkillElement, NeedSkill);
    RunAbilityState ability;
    ability.UpdateAbilityType(RunLevelStateType::Normal);
    // ReleaseAbility does nothing unless the ability is Ready, so the steps below would prove
    // nothing without this.
    ASSERT_EQ(ability.CurAbilityCollectState, AbilityCollectState::Ready);
    ability.ReleaseAbility();
    ability.EndAbility();
    EXPECT_EQ(ability.CurAbilityCollectState, AbilityCollectState::Collect);
    // Were the ten elements kept, the next Normal update would ready the ability again at once.
    EXPECT_EQ(Value(RecordDataType::CurCollectSkillElement), 0);
}

struct QueueCase {
    const char* Name;
    std::vector<int> Ids;
    // Needs four entries, one for each slot the test reads.
    std::vector<int> Slots;
    friend void PrintTo(const QueueCase& c, std::ostream* os) { *os << c.Name; }
};

class RunQueueView : public ::testing::TestWithParam<QueueCase> {};

TEST_P(RunQueueView, HoldsTheFirstFourMembersAndMinusOneForEmptySlots) {
    RunCharacterState queue;
    // Fills the view with nines first, so a slot the next update fails to reset shows up: in
    // "Two", slots 2 and 3 must go from 9 to -1.
    queue.UpdateQueueList({9, 9, 9, 9, 9}, {9, 9, 9, 9, 9});
    std::vector<int> typeIds = GetParam().Ids;
    for (int& id : typeIds) {
        // Type ids differ from ids by 100, so a getter reading the wrong list is caught: id 4 must
        // pair with type 104.
        id += 100;
    }
    queue.UpdateQueueList(GetParam().Ids, typeIds);
    for (int slot = 0; slot < 4; ++slot) {
        const int expected = GetParam().Slots[static_cast<std::size_t>(slot)];
        EXPECT_EQ(queue.GetCharacterId(slot), expected) << slot;
        EXPECT_EQ(queue.GetCharacterTypeId(slot), expected < 0 ? -1 : expected + 100) << slot;
    }
    // The view ends at slot 3 even when six members were passed in.
    EXPECT_THROW(queue.GetCharacterId(4), std::out_of_range);
}

INSTANTIATE_TEST_SUITE_P(Queues, RunQueueView,
                         ::testing::Values(QueueCase{"Empty", {}, {-1, -1, -1, -1}},
                                           QueueCase{"Two", {4, 7}, {4, 7, -1, -1}},
                                           QueueCase{"Six", {1, 2, 3, 4, 5, 6}, {1, 2, 3, 4}}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(RunQueueCounters, NeverGoBelowZeroAndAgreeWhenEveryPlacedRunnerJoined) {
    RunCharacterState queue;
    // Both counters are at zero here, so taking one away must leave them there.
    queue.HideCharacter();
    queue.ListRemoveCharacter();
    EXPECT_EQ(queue.GetCharacterShowNum(), 0);
    EXPECT_EQ(queue.GetCharacterListNum(), 0);
    EXPECT_TRUE(queue.CanShowCharacter());
    queue.ShowCharacter();
    EXPECT_FALSE(queue.CanShowCharacter()) << "one placed, none joined";
    queue.ListAddCharacter();
    EXPECT_TRUE(queue.CanShowCharacter());
    // The first removal takes the joined count from 1 to 0; the second has nothing left to take.
    queue.ListRemoveCharacter();
    queue.ListRemoveCharacter();
    EXPECT_EQ(queue.GetCharacterListNum(), 0);
}

} // namespace
