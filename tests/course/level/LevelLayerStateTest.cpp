// The layer chooser: stages that end on the normal count, shuffled turns that repeat, the
// rank gate of choice sets, the fallback to group set "0", and on the mix-obstacle layer the
// save groups, the easter egg and the unfound-character rate.
#include "course/level/LevelLayerState.h"

#include "LevelFixture.h"
#include "data/ThemeData.h"
#include "data/ThemeElementData.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace {

using leveltest::ChoiceSet;
using leveltest::Configuration;
using leveltest::GroupSet;
using leveltest::json;
using leveltest::Layer;
using leveltest::Level;
using leveltest::Stage;

// Group sets "0" and each of `ids`, each behind its own choice set "c_<id>" and element "e_<id>".
json Sets(const std::vector<std::string>& ids) {
    // Group set "0" is present even for an empty id list, because the chooser falls back to it.
    json sets = json::array({GroupSet("0")});
    for (const std::string& id : ids) {
        sets.push_back(GroupSet(id));
    }
    return sets;
}
json Choices(const std::vector<std::string>& ids) {
    json choices = json::array();
    for (const std::string& id : ids) {
        // One key per choice set makes the link one to one: whenever "c_x" is drawn, "x" must be
        // placed.
        choices.push_back(ChoiceSet("c_" + id, {id}));
    }
    return choices;
}
json Elements(const std::vector<std::string>& ids) {
    json elements = json::array();
    for (const std::string& id : ids) {
        elements.push_back({{"Id", "e_" + id}, {"MixGroupsRadomGroupList", {"c_" + id}}});
    }
    return elements;
}
// Describes one turn: the element at index i fills repeats[i] places, so the repeats should add up
// to the stage's turn length, as {3, 1} does for a turn of 4.
json Content(const std::string& id, const std::vector<std::string>& ids, const std::vector<int>& repeats) {
    json elements = json::array();
    for (const std::string& element : ids) {
        elements.push_back("e_" + element);
    }
    return {{"Id", id}, {"ElementConfigList", elements}, {"ElementConfigRepeatNo", repeats}};
}

// The mix-obstacle layer over one normal set "n" (choice set of rank `rank`), with the
// fixed choice sets: "1000" places "save", "2000".."4000" place "s2000".."s4000", "20000"
// places "egg".
json MixConfiguration(int rank = 0) {
    json sets = Sets({"n", "save", "egg", "s2000", "s3000", "s4000"});
    // The rank goes to "c_n" alone and its MinOrder stays 0, so the rank gate keeps it open; the
    // rank then matters just for which save group replaces it.
    json choices = json::array({ChoiceSet("c_n", {"n"}, rank), ChoiceSet("1000", {"save"}),
                                ChoiceSet("2000", {"s2000"}), ChoiceSet("3000", {"s3000"}),
                                ChoiceSet("4000", {"s4000"}), ChoiceSet("20000", {"egg"})});
    // The only element leads to "n". Any other group set that shows up was therefore placed by the
    // layer's own rules and not by the ordinary draw.
    return Configuration(sets, choices, Elements({"n"}), {Content("one", {"n"}, {1})},
                         {Layer("MixObstacle", {Stage("one", 1)})});
}

class LevelLayerStateTest : public leveltest::LevelTest {
protected:
    // The group set named after each of `count` updates, from 1.
    static std::vector<std::string> Walk(LevelLayerState& state, int count) {
        // Constructing the state has already placed a group, which is not in this list. Index 0 is
        // the result of the first update, so update k is found at index k - 1.
        std::vector<std::string> ids;
        for (int i = 0; i < count; ++i) {
            state.UpdateToNextLayerElement();
            ids.push_back(state.CurMixGroupParameters->Id);
        }
        return ids;
    }
    static std::string Placed(const LevelLayerState& state) { return state.CurMixGroupParameters->Id; }
};

struct StageEndCase {
    const char* Name;
    int EndNo;
    // The update (1-based) that moves to the second stage; 0 for never.
    int EndsAt;
    // GoogleTest finds this function by argument lookup and prints the case name instead of the
    // raw bytes of the struct.
    friend void PrintTo(const StageEndCase& c, std::ostream* os) { *os << c.Name; }
};

class StageEndTest : public LevelLayerStateTest, public ::testing::WithParamInterface<StageEndCase> {};

TEST_P(StageEndTest, TheStageEndsWhenTheNormalCountPassesEndNoAndStartsTheNewOrderAtZero) {
    const StageEndCase c = GetParam();
    const std::vector<std::string> second = {"b0", "b1", "b2", "b3"};
    std::vector<std::string> all = second;
    all.push_back("a");
    // The first stage can place nothing but "a", and the second has four different sets, so each
    // placed name tells which stage it came from and where in the turn.
    Level level(Configuration(Sets(all), Choices(all), Elements(all),
                              {Content("first", {"a"}, {1}), Content("second", second, {1, 1, 1, 1})},
                              {Layer("NearbyView", {Stage("first", 1, c.EndNo), Stage("second", 4)})}));
    LevelLayerState state(level.LayerConfig(), *level.Lookup);
    // The constructor places the first group while the normal count is still 0.
    EXPECT_EQ(Placed(state), "a");
    for (int update = 1; update <= 12; ++update) {
        state.UpdateToNextLayerElement();
        ASSERT_EQ(state.CurNormalMixGroupOrder(), update);
        // The move comes once the count exceeds EndNo: with EndNo 5, update 5 still places "a" and
        // update 6 opens the second stage.
        const bool ended = c.EndsAt != 0 && update >= c.EndsAt;
        ASSERT_EQ(state.CurGlobalConfigElementOrder(), ended ? 1 : 0) << "update " << update;
        if (!ended) {
            EXPECT_EQ(Placed(state), "a");
        } else {
            // Counts from the change of stage, not from the start of the layer. With EndsAt 6,
            // update 6 gives position 0 and update 11 gives (11 - 6) % 4 = 1; using the normal
            // count directly would start the turn at position 2.
            const int position = (update - c.EndsAt) % 4;
            // Two steps lead to a group: the shuffled order gives a slot number, and that slot of
            // the id cache holds the choice set's id.
            const std::string& choice =
                state.RadomGroupIdCache()[static_cast<std::size_t>(state.OrderRandomCache()[position])];
            EXPECT_EQ("c_" + Placed(state), choice) << "update " << update;
        }
    }
}

// Both -1 and 0 mean that the stage does not end; a positive EndNo ends it one update later than
// its value.
INSTANTIATE_TEST_SUITE_P(EndNo, StageEndTest,
                         ::testing::Values(StageEndCase{"Never", -1, 0}, StageEndCase{"Zero", 0, 0},
                                           StageEndCase{"Five", 5, 6}, StageEndCase{"One", 1, 2}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(LevelLayerStateTest, ATurnOfFourWithRepeatsThreeAndOneRepeatsItsShuffledOrder) {
    Level level(Configuration(Sets({"x", "y"}), Choices({"x", "y"}), Elements({"x", "y"}),
                              {Content("turn", {"x", "y"}, {3, 1})}, {Layer("Cloud", {Stage("turn", 4)})}));
    // The order is shuffled for each new state, so several states are built to cover more than one
    // order.
    for (int run = 0; run < 8; ++run) {
        LevelLayerState state(level.LayerConfig(), *level.Lookup);
        // The cache is longer than the turn, so just the first four slots are copied for counting.
        std::vector<std::string> cache(state.RadomGroupIdCache().begin(),
                                       state.RadomGroupIdCache().begin() + 4);
        EXPECT_EQ(std::count(cache.begin(), cache.end(), "c_x"), 3);
        EXPECT_EQ(std::count(cache.begin(), cache.end(), "c_y"), 1);
        EXPECT_EQ(state.RadomGroupIdCache()[4], "");

        // The group from the constructor comes first, and 11 updates make it 12 groups, which is
        // three full turns.
        std::vector<std::string> placed = {Placed(state)};
        const std::vector<std::string> walked = Walk(state, 11);
        placed.insert(placed.end(), walked.begin(), walked.end());
        EXPECT_EQ(std::count(placed.begin(), placed.begin() + 4, "y"), 1);
        // Compares each group with the one a turn later, for k from 0 to 7. The shuffle happens
        // once, and later turns replay it; a reshuffle between turns would break this.
        for (std::size_t k = 0; k + 4 < placed.size(); ++k) {
            EXPECT_EQ(placed[k], placed[k + 4]) << "group " << k;
        }
    }
}

struct RankGateCase {
    const char* Name;
    std::vector<std::string> Choices;
    std::string Expected;
    // Whether no choice set in the list is open at the rank, so that the draw ignores the gate and
    // logs a warning.
    bool Warns;
    friend void PrintTo(const RankGateCase& c, std::ostream* os) { *os << c.Name; }
};

class RankGateTest : public LevelLayerStateTest, public ::testing::WithParamInterface<RankGateCase> {};

TEST_P(RankGateTest, OnlyChoiceSetsOpenAtTheThemeRankFillTheTurnAndNoneOpenDrawsFromAll) {
    const RankGateCase& c = GetParam();
    // Set before the state is constructed, because the constructor already fills the turn using
    // this rank.
    DataManager::Instance()->GetThemeData()->GetThemeElementData(Run().Theme->CurThemeType).Rank = 2;
    // The MinOrder values 0, 2 and 3 stand around the theme rank of 2: "c_low" and "c_even" are
    // open, since an equal value counts as open, and "c_high" is closed.
    Level level(
        Configuration(Sets({"low", "high", "even"}),
                      {ChoiceSet("c_low", {"low"}, 0, 0), ChoiceSet("c_even", {"even"}, 0, 2),
                       ChoiceSet("c_high", {"high"}, 0, 3)},
                      {{{"Id", "e"}, {"MixGroupsRadomGroupList", c.Choices}}},
                      {{{"Id", "turn"}, {"ElementConfigList", {"e"}}, {"ElementConfigRepeatNo", {8}}}},
                      {Layer("Weather", {Stage("turn", 8)})}));
    LevelLayerState state(level.LayerConfig(), *level.Lookup);
    for (int i = 0; i < 8; ++i) {
        // The single element fills eight slots, each with a draw of its own. In the case with two
        // closed entries out of three, a draw without the gate would give "c_low" eight times in
        // about one of 6561 turns.
        EXPECT_EQ(state.RadomGroupIdCache()[static_cast<std::size_t>(i)], c.Expected);
    }
    // The warning comes once per filled slot, hence eight times when nothing is open.
    EXPECT_EQ(engine::Log::Count("no choice set open at rank 2"), c.Warns ? 8u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Choices, RankGateTest,
    ::testing::Values(RankGateCase{"HighSkipped", {"c_high", "c_low", "c_high"}, "c_low", false},
                      RankGateCase{"EqualRankOpen", {"c_high", "c_even"}, "c_even", false},
                      RankGateCase{"NoneOpen", {"c_high"}, "c_high", true}),
    [](const auto& info) { return std::string(info.param.Name); });

struct FallbackCase {
    const char* Name;
    const char* Layer;
    json Keys;
    // How many times the three lines name the missing set after construction and one update.
    std::size_t Logged;
    friend void PrintTo(const FallbackCase& c, std::ostream* os) { *os << c.Name; }
};

class FallbackTest : public LevelLayerStateTest, public ::testing::WithParamInterface<FallbackCase> {};

TEST_P(FallbackTest, AMissingOrEmptyKeyPlacesGroupSetZero) {
    const FallbackCase& c = GetParam();
    // Group set "0" is the only one here, so the key "nope" cannot be resolved.
    Level level(Configuration(Sets({}), {ChoiceSet("c_bad", c.Keys)},
                              {{{"Id", "e_bad"}, {"MixGroupsRadomGroupList", {"c_bad"}}}},
                              {Content("one", {"bad"}, {1})}, {Layer(c.Layer, {Stage("one", 1)})}));
    LevelLayerState state(level.LayerConfig(), *level.Lookup);
    EXPECT_EQ(Placed(state), "0");
    state.UpdateToNextLayerElement();
    EXPECT_EQ(Placed(state), "0");
    // The constructor and the update each place one group, and each logs all three lines, which
    // gives 2. An empty key list also places "0" but logs none of these lines.
    EXPECT_EQ(engine::Log::Count("choice set \"c_bad\" drew entry 0"), c.Logged);
    EXPECT_EQ(engine::Log::Count("choice set \"c_bad\" has 1 entries"), c.Logged);
    EXPECT_EQ(engine::Log::Count("no group set \"nope\"; placing group set \"0\""), c.Logged);
}

INSTANTIATE_TEST_SUITE_P(Keys, FallbackTest,
                         ::testing::Values(FallbackCase{"MixMissing", "MixObstacle", {"nope"}, 2},
                                           FallbackCase{"GroundMissing", "CenterGround", {"nope"}, 2},
                                           FallbackCase{"MixEmpty", "MixObstacle", json::array(), 0}),
                         [](const auto& info) { return std::string(info.param.Name); });

struct TutorialSaveCase {
    const char* Name;
    bool UnfindedReady;
    // The updates, counted from 1, at which the save group is expected.
    std::vector<int> SaveAt;
    friend void PrintTo(const TutorialSaveCase& c, std::ostream* os) { *os << c.Name; }
};

class TutorialSaveTest : public LevelLayerStateTest,
                         public ::testing::WithParamInterface<TutorialSaveCase> {};

// The base fixture leaves the tutorial unfinished, which selects the fixed schedule: first at
// count 6, then every second count.
TEST_P(TutorialSaveTest, BeforeTheTutorialEndsSaveGroupsComeAtSixEightTenAndBringTheUnfoundCharacter) {
    const TutorialSaveCase& c = GetParam();
    SetUnfindedCharacterReady(c.UnfindedReady);
    Level level(MixConfiguration());
    LevelLayerState state(level.LayerConfig(), *level.Lookup);
    EXPECT_EQ(state.NextSaveGroupOrder(), 6);
    std::vector<int> saveAt;
    const std::vector<std::string> placed = Walk(state, 13);
    for (std::size_t i = 0; i < placed.size(); ++i) {
        if (placed[i] == "save") {
            // Turns the index into an update number: index 5 is update 6.
            saveAt.push_back(static_cast<int>(i) + 1);
        }
    }
    EXPECT_EQ(saveAt, c.SaveAt);
    // The schedule moves on at 6, 8, 10 and 12 in both cases, so a save count passed without a
    // cached character is used up and not made good later.
    EXPECT_EQ(state.NextSaveGroupOrder(), 14);
}

INSTANTIATE_TEST_SUITE_P(Unfinded, TutorialSaveTest,
                         ::testing::Values(TutorialSaveCase{"Cached", true, {6, 8, 10, 12}},
                                           TutorialSaveCase{"NoneCached", false, {}}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(LevelLayerStateTest, WhileSavingACharacterTheMixLayerPlacesZeroWithoutCounting) {
    SetUnfindedCharacterReady(true);
    Level level(MixConfiguration());
    LevelLayerState state(level.LayerConfig(), *level.Lookup);
    // Stops one short of the first save count, 6, so that the next counted update would place the
    // save group.
    Walk(state, 5);
    Run().Level->StartSaveCharacter();
    EXPECT_EQ(Walk(state, 3), (std::vector<std::string>{"0", "0", "0"}));
    // Groups placed during a rescue leave the count at 5. If they counted, the save count 6 would
    // go by unused.
    EXPECT_EQ(state.CurNormalMixGroupOrder(), 5);
    Run().Level->EndSaveCharacter();
    // The very next update reaches count 6 and places the save group that was held back.
    EXPECT_EQ(Walk(state, 1), (std::vector<std::string>{"save"}));
    EXPECT_EQ(state.CurNormalMixGroupOrder(), 6);
}

TEST_F(LevelLayerStateTest, AnEasterEggOnASaveCountPlacesTwentyThousandAndAdvancesTheSchedule) {
    SetTutorialFinished(true);
    // The save count of each block is drawn from 10 to 19. This is set before the state is built,
    // since its first schedule is drawn during construction.
    SetSaveBlock(10, 19);
    Level level(MixConfiguration());
    LevelLayerState state(level.LayerConfig(), *level.Lookup);
    // Init draws both numbers again. The loop repeats until they coincide, which is the case under
    // test, and the limit keeps it from running on; the assertion below then reports a failure to
    // meet.
    for (int tries = 0; tries < 400 && state.NextSaveGroupOrder() != state.ShowEasterEggNo(); ++tries) {
        state.Init();
    }
    const int egg = state.ShowEasterEggNo();
    ASSERT_EQ(state.NextSaveGroupOrder(), egg);
    // Walks exactly to the shared count, so the last entry is the egg and all those before it must
    // be ordinary groups.
    const std::vector<std::string> placed = Walk(state, egg);
    for (int i = 0; i + 1 < egg; ++i) {
        EXPECT_EQ(placed[static_cast<std::size_t>(i)], "n");
    }
    EXPECT_EQ(placed.back(), "egg");
    // The egg takes the place of the save group, yet the save schedule still moves on. The next
    // block starts after 19, so the new count lies between 29 and 38.
    EXPECT_GE(state.NextSaveGroupOrder(), 19 + 10);
    EXPECT_LE(state.NextSaveGroupOrder(), 19 + 19);
}

struct SaveRankCase {
    const char* Name;
    int Rank;
    bool Playing;
    std::string Placed;
    friend void PrintTo(const SaveRankCase& c, std::ostream* os) { *os << c.Name; }
};

class SaveRankTest : public LevelLayerStateTest, public ::testing::WithParamInterface<SaveRankCase> {};

// The unfound-character rate stays at the fixture's 0 and no such character is cached, which
// leaves the rank of the drawn set to decide what a save count places.
TEST_P(SaveRankTest, WhilePlayingASaveCountSwapsTheDrawnSetForTheSaveGroupOfItsRank) {
    const SaveRankCase& c = GetParam();
    SetTutorialFinished(true);
    // With both ends at 3 nothing is left to chance: the save counts are 3, 6, 9 and so on.
    SetSaveBlock(3, 3);
    if (c.Playing) {
        Run().Game->Play();
    }
    Level level(MixConfiguration(c.Rank));
    LevelLayerState state(level.LayerConfig(), *level.Lookup);
    const std::vector<std::string> placed = Walk(state, 3);
    // Update 2 is no save count, so the ordinary set must still be there; the swap is expected at
    // update 3, index 2.
    EXPECT_EQ(placed[1], "n");
    EXPECT_EQ(placed[2], c.Placed);
    // The schedule advances from 3 to 6 even when the drawn set is kept, as with rank 4 or while
    // not playing.
    EXPECT_EQ(state.NextSaveGroupOrder(), 6);
}

// Ranks 0 and 1 share choice set "2000", rank 2 takes "3000" and rank 3 takes "4000"; a set of
// rank 4 stays as drawn.
INSTANTIATE_TEST_SUITE_P(
    Ranks, SaveRankTest,
    ::testing::Values(SaveRankCase{"Rank0", 0, true, "s2000"}, SaveRankCase{"Rank1", 1, true, "s2000"},
                      SaveRankCase{"Rank2", 2, true, "s3000"}, SaveRankCase{"Rank3", 3, true, "s4000"},
                      SaveRankCase{"Rank4Kept", 4, true, "n"}, SaveRankCase{"NotPlaying", 2, false, "n"}),
    [](const auto& info) { return std::string(info.param.Name); });

struct RateCase {
    const char* Name;
    float Rate;
    bool CanShowCharacter;
    int Saves;
    friend void PrintTo(const RateCase& c, std::ostream* os) { *os << c.Name; }
};

class UnfindedRateTest : public LevelLayerStateTest, public ::testing::WithParamInterface<RateCase> {};

TEST_P(UnfindedRateTest, TheUnfoundCharacterComesWhenTheRateBeatsADrawnTenth) {
    const RateCase& c = GetParam();
    SetTutorialFinished(true);
    SetSaveBlock(3, 3);
    SetUnfindedCharacterReady(true);
    // The rates 0.85 and 0.45 lie between two tenths, so rounding cannot decide the comparison
    // with a drawn tenth.
    DataBalance::Instance()->Config.CharacterPara5 = c.Rate;
    if (!c.CanShowCharacter) {
        // With a character already added to the list no further one may be shown, so even the high
        // rate must bring none.
        Run().Character->ListAddCharacter();
    }
    Level level(MixConfiguration());
    LevelLayerState state(level.LayerConfig(), *level.Lookup);
    int saves = 0;
    for (int run = 0; run < 20; ++run) {
        // Starts the count and the schedule over, so updates 3 and 6 are save counts again in each
        // run.
        state.Init();
        const std::vector<std::string> placed = Walk(state, 6);
        // Two save counts in each of 20 runs give the forty chances that the expected numbers
        // refer to.
        saves += static_cast<int>(placed[2] == "save") + static_cast<int>(placed[5] == "save");
    }
    if (c.Saves < 0) {
        // The band is wide on purpose: it shows that the rate lets some save counts through and
        // holds others back, without fixing the exact share.
        EXPECT_GT(saves, 5);
        EXPECT_LT(saves, 35);
    } else {
        EXPECT_EQ(saves, c.Saves);
    }
}

// -1: some but not all of the forty save counts.
INSTANTIATE_TEST_SUITE_P(Rates, UnfindedRateTest,
                         ::testing::Values(RateCase{"Always", 0.85f, true, 40},
                                           RateCase{"Never", 0.0f, true, 0},
                                           RateCase{"Sometimes", 0.45f, true, -1},
                                           RateCase{"CharacterOnTrack", 0.85f, false, 0}),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
