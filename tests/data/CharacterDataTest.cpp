// The character record: loading of types and characters, levels, the display order and
// finds, the locked places, the rank filter of a run's not-found characters, and the draws.
#include "data/CharacterData.h"

#include "data/DataBalance.h"
#include "data/RecordFixture.h"
#include "data/ThemeData.h"
#include "engine/assets/ContentError.h"
#include "engine/time/Random.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace {

// Six types over the city and the farm; character 10 is found from the start, 20 is the
// tutorial's character, and type 4 is held at level 1.
//   type  order  rank  ability    theme   characters
//   0     2      0     BigBuff    city    0, 5
//   1     0      0     SmallBuff  farm    10
//   2     1      2     CloneBuff  city    20, 21
//   3     3      5     SpeedUp    city    30, 31, 700
//   4     last   1     NullBuff   farm    40, 41
//   5     4      3     Monkey     city    50
nlohmann::json Characters() {
    // The dead effect and both lengths are the same for every type, so tests can tell types apart
    // by order, rank, ability and theme alone.
    const auto type = [](int id, int order, int rank, const char* ability, const char* theme) {
        return nlohmann::json{{"TypeId", id},           {"Order", order},     {"Rank", rank},
                              {"AbilityType", ability}, {"ThemeType", theme}, {"DeadEffectType", 0},
                              {"HeadLength", 0.5},      {"TailLength", 0.4}};
    };
    // CrazyLevel is derived from the id, which is why the loading test expects 50 % 3 = 2 for
    // character 50.
    const auto character = [](int id, int typeId) {
        return nlohmann::json{{"Id", id}, {"CrazyLevel", id % 3}, {"TypeId", typeId}};
    };
    // List positions matter to the configuration test: entry 9 of CharacterList is character 50,
    // the one character of type 5, and entry 1 of the type list is type 1. Order −1 puts type 4
    // behind the types that have a place of their own.
    return {{"CharacterTypeList",
             {type(0, 2, 0, "BigBuff", "ThemeCity"), type(1, 0, 0, "SmallBuff", "ThemeRural"),
              type(2, 1, 2, "CloneBuff", "ThemeCity"), type(3, 3, 5, "SpeedUpBuff", "ThemeCity"),
              type(4, -1, 1, "NullBuff", "ThemeRural"), type(5, 4, 3, "MonkeyBuff", "ThemeCity")}},
            {"CharacterList",
             {character(0, 0), character(5, 0), character(10, 1), character(20, 2), character(21, 2),
              character(30, 3), character(31, 3), character(700, 3), character(40, 4), character(50, 5),
              character(41, 4)}},
            {"EggCharacterArray", {50, 20}}};
}

// The city is type 0 and takes the given rank. The others get half their type, rounded down, so
// types 1 to 7 have ranks 0, 1, 1, 2, 2, 3, 3.
nlohmann::json Islands(int cityRank) {
    nlohmann::json rows = nlohmann::json::array();
    for (int type = 0; type < 8; ++type) {
        rows.push_back({{"Type", type}, {"Rank", type == 0 ? cityRank : type / 2}, {"UIOrder", type}});
    }
    return {{"ConfigElementList", rows}};
}

// Reads positions 0 to 5, one for each type in Characters(). A seventh type there needs a higher
// bound here, or the last position goes unchecked.
std::vector<int> DisplayOrder(const CharacterData& characters) {
    std::vector<int> types;
    for (int order = 0; order < 6; ++order) {
        types.push_back(characters.GetCharacterTypeIdByRealOrderId(order));
    }
    return types;
}

class CharacterDataTest : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        BootWith(nlohmann::json::object());
    }

    // Entries in balance replace defaults of the same name and leave the others, so passing
    // FirstStartCharacter 999 changes that one field. Call it before building the record that
    // should see the new values.
    void BootWith(nlohmann::json balance) {
        nlohmann::json fields = {{"FirstStartCharacter", 10},     {"FirstFindCharacter", 20},
                                 {"CharacterStartMaxArray", {4}}, {"CharacterPara1", 10.0},
                                 {"CharacterPara2", 100.0},       {"CharacterPara3", 1.0},
                                 {"CharacterPara4", 0.5}};
        fields.update(balance);
        Boot(fields);
    }
};

TEST_F(CharacterDataTest, LoadingFindsTheStartCharacterAndNeverTheSpecialOne) {
    // Loading reads these flags, so they must be stored before the record is built. A flag of 2
    // counts as found just as 1 does, but 700 stays not found in spite of its stored 1.
    Store().SetInt("CharacterData700Finded", 1);
    Store().SetInt("CharacterData21Finded", 2);
    Store().SetInt("CharacterData10Finded", 0);
    Store().SetInt("CharacterData31Finded", 1);
    CharacterData characters(Asset(Characters()));
    EXPECT_FALSE(characters.IsCharacterFinded(700));
    EXPECT_TRUE(characters.IsCharacterFinded(21));
    // A stored 0 wins over the balance: 10 is the start character, which counts as found when
    // nothing is stored for it.
    EXPECT_FALSE(characters.IsCharacterFinded(10));
    // Characters 21 and 31 are counted; 10 and 700 are not.
    EXPECT_EQ(characters.GetUnlockCharacterNumber(), 2);
    EXPECT_EQ(characters.GetCharacterCrazyLevel(50), 2);
    // Membership of a type does not depend on finds, so 700 is listed although it loaded as not
    // found.
    EXPECT_EQ(characters.GetCharacterIdListBelongType(3), (std::vector<int>{30, 31, 700}));
    EXPECT_THROW(characters.GetCharacterElementData(11), std::out_of_range);
}

TEST_F(CharacterDataTest, LevelsFollowRankStartMaxListAndCloneAbility) {
    // Levels are stored per type and shared by its characters. The four values cover a type held
    // at level 1, a level within range, and one value beyond each end of the range.
    Store().SetInt("CharacterType4Level", 3);
    Store().SetInt("CharacterType3Level", 3);
    Store().SetInt("CharacterType0Level", 99);
    Store().SetInt("CharacterType5Level", 0);
    CharacterData characters(Asset(Characters()));
    // Held at level 1: counts as fully levelled whatever was stored.
    EXPECT_EQ(characters.GetCharacterLevel(40), 1);
    EXPECT_EQ(characters.GetCharacterMaxLevel(40), 1);
    EXPECT_TRUE(characters.IsCharacterMaxLevel(40));
    // Type 4 is configured with NullBuff, yet the record is expected to answer BigBuff for its
    // characters.
    EXPECT_EQ(characters.GetCharacterAbilityType(40), BuffType::BigBuff);
    // A clone type is fully levelled at any level.
    EXPECT_EQ(characters.GetCharacterLevel(20), 1);
    EXPECT_TRUE(characters.IsCharacterMaxLevel(20));
    // Rank 5: top level 8; at level 3 two levels of 0.5 s; the next level costs (100 + 10 × 6) × 4.
    EXPECT_EQ(characters.GetCharacterMaxLevel(30), 8);
    EXPECT_FLOAT_EQ(characters.GetCharacterAbilityAddTime(31), 1.0f);
    EXPECT_EQ(characters.GetAddCharacterLevelPrice(30), 640);
    // Above the top level reads as the top level; below 1 as 1.
    EXPECT_EQ(characters.GetCharacterLevel(5), 3);
    // The argument here is a type id, while the call above takes a character id: character 5
    // belongs to type 0, whose stored 99 reads as 3, and type 5 is the one with the stored 0.
    EXPECT_EQ(characters.GetCharacterTypeLevel(5), 1);
    EXPECT_TRUE(engine::Log::Contains("CharacterType0Level"));
    EXPECT_TRUE(engine::Log::Contains("CharacterType5Level"));

    // Nine steps from level 3 would reach 12, so the raise has to stop at 8. It goes in through
    // 700 and is read back through 30, because both belong to type 3, and the stored value must
    // stop at 8 too.
    for (int i = 0; i < 9; ++i) {
        characters.AddCharacterLevel(700);
    }
    EXPECT_EQ(characters.GetCharacterLevel(30), 8);
    EXPECT_TRUE(characters.IsCharacterMaxLevel(30));
    EXPECT_EQ(Store().GetInt("CharacterType3Level"), 8);
}

TEST_F(CharacterDataTest, FindingTheFirstCharacterOfATypeMovesItToTheFront) {
    // A find reads the island's rank through this pointer, so the themes are declared first and
    // outlive the record.
    ThemeData themes(Asset(Islands(2)));
    CharacterData characters(Asset(Characters()));
    int popularity = 0;
    // Link takes, in order, the themes, the query whether the tutorial is finished, the query
    // whether an egg is hatching, and the receiver of popularity points. The two queries are left
    // null because this test doesn't need them.
    characters.Link({&themes, nullptr, nullptr, [&](int points) { popularity += points; }});
    // Found types first (the farm's type 1), then the rest in configured order.
    EXPECT_EQ(DisplayOrder(characters), (std::vector<int>{1, 2, 0, 3, 5, 4}));
    EXPECT_FALSE(characters.IsCharacterTypeUnlock(3));

    characters.FindCharacter(31);
    // Type 3 passes the types with no found character but stays behind type 1, which was found
    // before it. The types that are still locked keep their configured order.
    EXPECT_EQ(DisplayOrder(characters), (std::vector<int>{1, 3, 2, 0, 5, 4}));
    // The position belongs to the type, so character 30 reports it without being found itself.
    EXPECT_EQ(characters.GetCharacterRealOrder(30), 1);
    EXPECT_TRUE(characters.IsCharacterTypeUnlock(3));
    // The found character is returned, not the first one listed for the type, which would be 30.
    EXPECT_EQ(characters.GetUnlockCharacterBelongType(3), 31);
    EXPECT_EQ(Store().GetInt("CharacterData31Finded"), 1);
    // A find on a rank-2 island: (int)(1.5² × 30), on every call.
    EXPECT_EQ(popularity, 67);
    // Character 31 is already found, but the points are paid again: 67 + 67 = 134.
    characters.FindCharacter(31);
    EXPECT_EQ(popularity, 134);

    // A second record over the same store must arrive at the same order, so the effect of a find
    // survives a reload.
    CharacterData reloaded(Asset(Characters()));
    EXPECT_EQ(DisplayOrder(reloaded), (std::vector<int>{1, 3, 2, 0, 5, 4}));
}

// −1 − t stands for a locked place of theme t.
TEST_F(CharacterDataTest, LockedPlacesCarryTheirTheme) {
    CharacterData characters(Asset(Characters()));
    struct Case {
        int Order;
        int Id;
        ThemeType Theme;
    };
    // At the start the display order is 1, 2, 0, 3, 5, 4. Position 0 holds the found type 1 and
    // gives its character; position 1 holds type 2 of the city (theme 0), giving −1; position 5
    // holds type 4 of the farm (theme 1), giving −2.
    const Case cases[] = {
        {0, 10, ThemeType::ThemeRural},
        {1, -1, ThemeType::ThemeCity},
        {5, -2, ThemeType::ThemeRural},
    };
    for (const Case& row : cases) {
        const int id = characters.GetUnlockCharacterIdByRealOrderId(row.Order);
        EXPECT_EQ(id, row.Id) << "display position " << row.Order;
        EXPECT_EQ(characters.GetCharacterTheme(id), row.Theme) << "display position " << row.Order;
    }
    // −8 decodes to theme 7. Locked places are valid arguments for the theme and price queries, so
    // callers can pass them on without a test of their own.
    EXPECT_EQ(characters.GetCharacterTheme(-8), ThemeType::ThemeSnow);
    EXPECT_EQ(characters.GetAddCharacterLevelPrice(-2), 9999);
    // Unlike the query in the loop, this one gives the type's first character whether it is found
    // or not.
    EXPECT_EQ(characters.GetFirstCharacterIdByRealOrderId(5), 40);
    // With six types, position 6 is one past the end and answers with type 1, the one at position
    // 0.
    EXPECT_EQ(characters.GetCharacterTypeIdByRealOrderId(6), 1);
}

TEST_F(CharacterDataTest, ThemeQueriesLeaveOutCharacterZeroAndSortTypesByRank) {
    CharacterData characters(Asset(Characters()));
    characters.FindCharacter(0);
    const ThemeType city = ThemeType::ThemeCity;
    // By rank the city's types are 0 (rank 0), 2 (rank 2), 5 (rank 3) and 3 (rank 5), which
    // differs from both their ids and their display order.
    EXPECT_EQ(characters.GetAllCharacterTypeInTheme(city), (std::vector<int>{0, 2, 5, 3}));
    // The second argument is a rank. No city type has rank 4, and the answer is then 0, which is
    // also the id of a real type.
    EXPECT_EQ(characters.GetCharacterTypeInTheme(city, 3), 5);
    EXPECT_EQ(characters.GetCharacterTypeInTheme(city, 4), 0);
    // The city has eight characters; without 0 seven are left, none of them found. The two counts
    // leave 0 out, but the list of found characters below still contains it.
    EXPECT_EQ(characters.GetLockCharacterNumberInTheme(city), 7);
    EXPECT_EQ(characters.GetUnlockCharacterNumberInTheme(city), 0);
    EXPECT_EQ(characters.GetAllUnlockCharacterInTheme(city), std::vector<int>{0});
    EXPECT_EQ(characters.GetAllUnlockCharacterNotInTheme(city), std::vector<int>{10});
    // The index runs over the not-found city characters in list order without 0: 5, 20, 21, 30,
    // 31, 700, 50. Index 7 is past the end and gives −1.
    EXPECT_EQ(characters.GetCharacterIdInTheme(city, false, 0), 5);
    EXPECT_EQ(characters.GetCharacterIdInTheme(city, false, 6), 50);
    EXPECT_EQ(characters.GetCharacterIdInTheme(city, false, 7), -1);
    EXPECT_EQ(characters.GetCharacterNumberInTheme(ThemeType::ThemeRural), 3);
}

// Each not-found city character other than 0 takes one draw of 0 to 99, in list order; the
// record must keep exactly those that its type's rank lets through.
TEST_F(CharacterDataTest, RankFilterKeepsLowRanksAlwaysAndHighRanksByTheirShare) {
    CharacterData characters(Asset(Characters()));
    const std::map<int, int> rankOf = {{5, 0}, {20, 2}, {21, 2}, {30, 5}, {31, 5}, {700, 5}, {50, 3}};
    // Share in percent by rank: a draw is kept when it lies below the share. A draw of 25 keeps a
    // rank 2 character (25 < 40) and drops one of rank 3 (25 ≥ 20).
    const std::map<int, int> keptBelow = {{0, 100}, {2, 40}, {3, 20}, {5, 10}};
    const std::vector<int> candidates = {5, 20, 21, 30, 31, 700, 50};
    std::map<int, int> kept;
    for (std::uint64_t seed = 1; seed <= 2000; ++seed) {
        // The shared generator and the replay start from the same seed, so they agree as long as
        // the record draws once per candidate in this order. Skipping the draw for rank 0, which
        // is kept anyway, would shift each later result.
        engine::Random::Get().Seed(seed);
        engine::Random replay(seed);
        std::vector<int> expected;
        for (const int id : candidates) {
            if (replay.Range(0, 100) < keptBelow.at(rankOf.at(id))) {
                expected.push_back(id);
            }
        }
        const std::vector<int> lock = characters.GetAllLockCharacterInTheme(ThemeType::ThemeCity);
        ASSERT_EQ(lock, expected) << "seed " << seed;
        for (const int id : lock) {
            ++kept[id];
        }
    }
    EXPECT_EQ(kept[5], 2000);
    // Expected counts are 2000 × 40 %, 20 % and 10 %. The seeds are fixed, so the result is the
    // same on every run.
    EXPECT_NEAR(kept[20], 800, 100);
    EXPECT_NEAR(kept[50], 400, 80);
    EXPECT_NEAR(kept[700], 200, 60);

    for (const int id : candidates) {
        characters.FindCharacter(id);
    }
    // Character 0 is still not found here, yet the list is empty because 0 is not a candidate.
    EXPECT_TRUE(characters.GetAllLockCharacterInTheme(ThemeType::ThemeCity).empty());
}

TEST_F(CharacterDataTest, RandomFoundCharacterEndsWhenFewOrNoneAreFound) {
    {
        CharacterData characters(Asset(Characters()));
        // With a single found character the call must return the same id again and again, not wait
        // for a different one.
        for (int i = 0; i < 50; ++i) {
            EXPECT_EQ(characters.GetRandomUnlockCharacter(), 10);
        }
        EXPECT_EQ(characters.GetRandomUnlockCharacterInTheme(ThemeType::ThemeRural), 10);
        EXPECT_EQ(characters.GetRandomUnlockCharacterInTheme(ThemeType::ThemeCity), -1);
    }
    // Character 999 is not in the list, so the new record starts with nobody found. The first
    // record's block is closed before the engine is booted again.
    BootWith({{"FirstStartCharacter", 999}});
    CharacterData nobody(Asset(Characters()));
    EXPECT_EQ(nobody.GetRandomUnlockCharacter(), -1);
    EXPECT_TRUE(engine::Log::Contains("no character is found"));
}

TEST_F(CharacterDataTest, RunShowsTheTutorialCharacterUntilTheTutorialIsFinished) {
    CharacterData characters(Asset(Characters()));
    // Nothing is linked yet, and the tutorial then counts as unfinished: all three places show the
    // tutorial's character 20.
    EXPECT_EQ(characters.GetRandomCharacterShowInTheme(ThemeType::ThemeCity, 3),
              (std::vector<int>{20, 20, 20}));

    bool finished = true;
    characters.Link({nullptr, [&] { return finished; }, nullptr, nullptr});
    characters.FindCharacter(21);
    // The not-found city characters other than 0, then the two found ones: 21 from the city and 10
    // from the farm. The farm's locked 40 and 41 must not appear.
    const std::vector<int> allowed = {5, 20, 30, 31, 700, 50, 21, 10};
    const std::vector<int>& shown = characters.GetRandomCharacterShowInTheme(ThemeType::ThemeCity, 100);
    // Only eight ids are allowed, so a request for 100 has to be filled with repeats.
    EXPECT_EQ(shown.size(), 100u);
    for (const int id : shown) {
        EXPECT_NE(std::find(allowed.begin(), allowed.end(), id), allowed.end()) << id;
    }
}

TEST_F(CharacterDataTest, EggsHatchTheFirstNotFoundCharacterOfTheirList) {
    CharacterData characters(Asset(Characters()));
    bool hatching = false;
    // The lambda reads the variable by reference, so changing hatching below takes effect on the
    // next call without linking again.
    characters.Link({nullptr, nullptr, [&] { return hatching; }, nullptr});
    EXPECT_EQ(characters.GetNextEggCharacter(), 50);
    EXPECT_TRUE(characters.CanHasEgg());
    hatching = true;
    EXPECT_FALSE(characters.CanHasEgg());
    hatching = false;
    // Finding both characters on the egg list leaves nothing to hatch, which rules out an egg even
    // though none is hatching.
    characters.FindCharacter(50);
    characters.FindCharacter(20);
    EXPECT_EQ(characters.GetNextEggCharacter(), -1);
    EXPECT_FALSE(characters.CanHasEgg());

    // The tutorial lets its character be caught again, without touching the store.
    characters.InitFirstFindCharacter();
    EXPECT_FALSE(characters.IsCharacterFinded(20));
    // The reset lives in memory alone: the stored 1 remains, and a record loaded from it would
    // have 20 as found.
    EXPECT_EQ(Store().GetInt("CharacterData20Finded"), 1);
}

TEST_F(CharacterDataTest, ConfigurationErrorsNameTheirField) {
    nlohmann::json missingType = Characters();
    // The index is a position, not an id. It removes character 50, which leaves type 5 without a
    // character and the egg list naming an id that is gone.
    missingType["CharacterList"].erase(9);
    EXPECT_THROW(CharacterData{Asset(missingType)}, engine::ContentError);
    nlohmann::json sameOrder = Characters();
    // Type 1 now claims order 2, which type 0 already has; two types can't share a display
    // position.
    sameOrder["CharacterTypeList"][1]["Order"] = 2;
    EXPECT_THROW(CharacterData{Asset(sameOrder)}, engine::ContentError);
    nlohmann::json unknownEgg = Characters();
    unknownEgg["EggCharacterArray"].push_back(999);
    EXPECT_THROW(CharacterData{Asset(unknownEgg)}, engine::ContentError);
}

} // namespace
