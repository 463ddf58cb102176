// The party record and the party draw: a fresh store, tolerant loading of the stored
// contestants, starting a party, the count-down to the next one, the finishing order, the
// guess, the sponsors, and the contestants drawn from the unlocked islands.
#include "data/PartyData.h"

#include "data/CharacterData.h"
#include "data/PartyDraw.h"
#include "data/RecordFixture.h"
#include "data/ThemeData.h"
#include "engine/time/Random.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

std::array<int, 3> Contestants(const PartyData& party) {
    // The ids keep their contestant index, which is also what WinOrder counts in.
    return {party.GetCharacterId(0), party.GetCharacterId(1), party.GetCharacterId(2)};
}

std::vector<int> AdIds(const PartyData& party) {
    std::vector<int> ids;
    // Empty slots appear as -1, so the result has AdSlotCount entries even before sponsors are
    // drawn.
    for (int rank = 0; rank < PartyData::AdSlotCount; ++rank) {
        ids.push_back(party.GetAdId(rank));
    }
    return ids;
}

class PartyDataTest : public RecordTest {
protected:
    // The first party waits 30 minutes, each later one 15 more, at most 240; sponsors pay
    // 20 coins per popularity level and open one rank every three levels.
    static nlohmann::json Balance() {
        // PartyPara3 is the coins per popularity level and PartyPara4 the levels between ranks, so
        // rank 5 opens at (5 - 1) × 3 = 12.
        return {{"PartyParaMinTime", 30},
                {"PartyParaTimeAdd", 15},
                {"PartyParaMaxTime", 240},
                {"PartyPara3", 20},
                {"PartyPara4", 3}};
    }

    void SetUp() override {
        RecordTest::SetUp();
        Boot(Balance());
    }

    // Nine ids are more than the six slots need, so a draw with the default always fills them.
    const DataConfigAsset* Config(int maxAdIdNumber = 9) { return Asset({{"MaxAdIdNumber", maxAdIdNumber}}); }
};

TEST_F(PartyDataTest, AFreshStoreHasNoPartyAndTheFirstIsDueAtOnce) {
    // The configuration is empty here, so the record must also load without MaxAdIdNumber.
    const PartyData party(Asset(nlohmann::json::object()));
    EXPECT_EQ(party.GetPartyNumber(), 0);
    EXPECT_EQ(party.GetCurDayPartyNumber(), 0);
    EXPECT_LE(party.GetPartyLastTime(), 0);
    EXPECT_TRUE(party.CanRunParty());
    // The count-down shows its floor of 120 seconds even though the party is already due.
    EXPECT_EQ(party.GetPartyLastSecond(), 120);
    EXPECT_EQ(Contestants(party), (std::array<int, 3>{-1, -1, -1}));
    EXPECT_EQ(party.WinOrder, -1);
    EXPECT_EQ(party.GetWinCharacterId(), -1);
    EXPECT_EQ(AdIds(party), std::vector<int>(6, -1));
    EXPECT_TRUE(party.CanWinCharacter);
    EXPECT_FALSE(party.HasGuess);
    EXPECT_FALSE(party.HasSpecialAd);
    EXPECT_FALSE(Store().HasKey("PartyNumber")) << "loading writes nothing";
}

TEST_F(PartyDataTest, StoredValuesLoadTolerantly) {
    struct Case {
        std::optional<std::string> Stored;
        std::array<int, 3> Loaded;
        bool Logged;
    };
    // A short list is filled up with 350 and extra ids are dropped. One unreadable id discards the
    // whole list, giving -1 throughout and a log line, while an absent key gives the same -1
    // silently.
    const std::vector<Case> cases = {
        {"12,7", {12, 7, 350}, false}, {"4,5,6", {4, 5, 6}, false},  {"4,5,6,8", {4, 5, 6}, false},
        {"", {350, 350, 350}, false},  {"12,x", {-1, -1, -1}, true}, {std::nullopt, {-1, -1, -1}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Stored.value_or("(absent)"));
        Boot(Balance());
        // The store must be emptied so that the absent case does not read the list written by the
        // case before it.
        Store().DeleteAll();
        engine::Log::Clear();
        if (c.Stored) {
            Store().SetString("PartyCharacterIdArray", *c.Stored);
        }
        const PartyData party(Config());
        EXPECT_EQ(Contestants(party), c.Loaded);
        EXPECT_EQ(engine::Log::Contains("PartyCharacterIdArray"), c.Logged);
    }

    Boot(Balance());
    engine::Log::Clear();
    Store().SetString("LastPartyTime", "soon");
    Store().SetString("LastPartyDay", "today");
    // With the day unreadable, the first number of the day becomes 4 as well, and the count for
    // the day is 4 - 4 = 0.
    Store().SetInt("PartyNumber", 4);
    const PartyData party(Config());
    EXPECT_TRUE(party.CanRunParty()) << "a damaged time reads as 0";
    EXPECT_EQ(party.GetCurDayPartyNumber(), 0) << "the first number of the day defaults to the party number";
    EXPECT_TRUE(engine::Log::Contains("LastPartyTime"));
    EXPECT_TRUE(engine::Log::Contains("LastPartyDay"));
}

TEST_F(PartyDataTest, StartingPartiesCountsThemPerDayAndSavesTheRecord) {
    {
        PartyData party(Config());
        // Both flags are raised first to show that starting a party lowers them.
        party.HasGuess = true;
        party.HasSpecialAd = true;
        party.ChangeToNextParty({20, 21, 30}, false);
        EXPECT_EQ(party.GetPartyNumber(), 1);
        EXPECT_EQ(Contestants(party), (std::array<int, 3>{20, 21, 30}));
        // The winner is drawn at random, so only its range and its match with the contestants can
        // be checked.
        EXPECT_GE(party.WinOrder, 0);
        EXPECT_LE(party.WinOrder, 2);
        EXPECT_EQ(party.GetWinCharacterId(), party.GetCharacterId(party.WinOrder));
        EXPECT_FALSE(party.CanWinCharacter);
        EXPECT_FALSE(party.HasGuess);
        EXPECT_FALSE(party.HasSpecialAd);
        EXPECT_FALSE(party.CanRunParty());
        // The wait already includes the party just started: 30 + 1 × 15 minutes.
        EXPECT_EQ(party.GetPartyLastTime(), 45 * Minute);
        // The count for the day is the party number minus the first number of that day, so the
        // first party gives 1 - 1 = 0 and the second 2 - 1 = 1.
        EXPECT_EQ(party.GetCurDayPartyNumber(), 0);

        Clock().Advance(50 * Minute);
        party.ChangeToNextParty({1, 2, 3}, true);
        EXPECT_EQ(party.GetCurDayPartyNumber(), 1) << "the second party of the same day";
        EXPECT_FALSE(Store().HasKey("PartyNumber")) << "starting a party saves nothing";
        party.Save();
    }
    EXPECT_EQ(Store().GetString("PartyCharacterIdArray"), "1,2,3");
    EXPECT_EQ(Store().GetString("LastPartyTime"), std::to_string(StartTicks + 50 * Minute));

    Boot(Balance());
    // The clock is put back to the moment the second party started, so the whole wait is still
    // left.
    Clock().Set(StartTicks + 50 * Minute);
    PartyData party(Config());
    EXPECT_EQ(party.GetPartyNumber(), 2);
    EXPECT_EQ(Contestants(party), (std::array<int, 3>{1, 2, 3}));
    EXPECT_EQ(party.GetPartyLastTime(), 60 * Minute) << "30 + 2 × 15 minutes after the second party";
    EXPECT_EQ(party.GetCurDayPartyNumber(), 1);
    EXPECT_EQ(AdIds(party), std::vector<int>(6, -1)) << "sponsors live only in memory";
    EXPECT_TRUE(party.CanWinCharacter);

    // A full day later the third party becomes the first of its day, and the count is 3 - 3 = 0.
    Clock().Advance(24 * 60 * Minute);
    party.ChangeToNextParty({4, 5, 6}, true);
    EXPECT_EQ(party.GetCurDayPartyNumber(), 0) << "the first party of a new day";
}

TEST_F(PartyDataTest, CountDownIsInWholeSecondsAndNeverBelowItsFloor) {
    struct Case {
        std::int64_t Elapsed;
        int Seconds;
        bool Due;
    };
    // Clock values are in ticks of 100 nanoseconds, ten million to the second.
    constexpr std::int64_t Second = 10'000'000;
    // The wait is 45 minutes, or 2700 seconds. After ten and a half seconds past... no fraction is
    // rounded up: 10 minutes and half a second leave 2099.5, shown as 2099. From 43 minutes on the
    // floor of 120 holds, so the seconds cannot tell whether a party is due; CanRunParty can, and
    // it turns true on the exact tick.
    const std::vector<Case> cases = {
        {0, 2700, false},
        {10 * Minute + Second / 2, 2099, false},
        {42 * Minute, 180, false},
        {43 * Minute, 120, false},
        {43 * Minute + Second, 120, false},
        {45 * Minute - 1, 120, false},
        {45 * Minute, 120, true},
        {500 * Minute, 120, true},
    };
    PartyData party(Config());
    party.ChangeToNextParty({1, 2, 3}, true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Elapsed);
        // Each case sets the clock from StartTicks instead of advancing it, so the cases do not
        // depend on their order.
        Clock().Set(StartTicks + c.Elapsed);
        EXPECT_EQ(party.GetPartyLastSecond(), c.Seconds);
        EXPECT_EQ(party.CanRunParty(), c.Due);
    }
}

TEST_F(PartyDataTest, FinishingOrderFollowsTheWinner) {
    struct Case {
        int WinOrder;
        std::array<int, 3> Places;
    };
    // The winner takes place 0 and the other two follow in a fixed order. A WinOrder outside 0 to
    // 2 gives the same places as 2.
    const std::vector<Case> cases = {
        {0, {0, 2, 1}}, {1, {1, 0, 2}}, {2, {2, 1, 0}}, {-1, {2, 1, 0}}, {7, {2, 1, 0}},
    };
    PartyData party(Config());
    // The contestants are set directly, without starting a party, and the loop assigns WinOrder
    // itself, so no random draw is involved.
    party.UpdateCharacterId({20, 21, 30});
    const std::array<int, 3> ids = {20, 21, 30};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.WinOrder);
        party.WinOrder = c.WinOrder;
        for (int place = 0; place < 3; ++place) {
            EXPECT_EQ(party.GetResultIndex(place), c.Places[static_cast<std::size_t>(place)]);
            // For WinOrder 1 the places are {1, 0, 2}, which gives characters 21, 20 and 30.
            EXPECT_EQ(party.GetCharacterIdByIndex(place), ids[static_cast<std::size_t>(c.Places[place])]);
        }
    }

    engine::Log::Clear();
    // A place outside the three comes back unchanged with a log line, and looking up its character
    // gives -1.
    EXPECT_EQ(party.GetResultIndex(3), 3);
    EXPECT_TRUE(engine::Log::Contains("运动会获取结果排序错误"));
    EXPECT_EQ(party.GetCharacterIdByIndex(3), -1);
    EXPECT_EQ(party.GetResultIndex(-1), -1);
}

TEST_F(PartyDataTest, ARightGuessPaysCoinsOnlyWhenTheWinnerIsNotHandedOver) {
    PartyData party(Config());
    party.ChangeToNextParty({20, 21, 30}, true);
    // The winner is random, so the right guess is copied from the party.
    party.SetGuessOrder(party.WinOrder);
    EXPECT_TRUE(party.GuessRight());
    EXPECT_EQ(party.GetGuessPrice(), 100);
    // The winner can be handed over in this party, so a right guess brings no coins.
    EXPECT_EQ(party.GetGuessAchieveCoin(), 0);
    // Adding one modulo 3 gives a valid index that is never the winner's.
    party.SetGuessOrder((party.WinOrder + 1) % 3);
    EXPECT_FALSE(party.GuessRight());

    party.ChangeToNextParty({20, 21, 30}, false);
    EXPECT_EQ(party.GetGuessPrice(), 150);
    // The second party raises the price from 100 to 150, and the reward is six times that. No new
    // guess is made before this read, so the amount does not depend on having guessed right.
    EXPECT_EQ(party.GetGuessAchieveCoin(), 900);
}

TEST_F(PartyDataTest, SponsorIdsAreSixDistinctIdsOfTheConfiguredRange) {
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        Boot(Balance(), seed);
        // Seven ids are the fewest that always fill six slots: steps skip 0, but ids 1 to 6 are
        // enough on their own.
        PartyData party(Config(7));
        party.UpdateAdList();
        const std::vector<int> ids = AdIds(party);
        SCOPED_TRACE(seed);
        EXPECT_EQ(std::set<int>(ids.begin(), ids.end()).size(), 6u);
        EXPECT_TRUE(std::all_of(ids.begin(), ids.end(), [](int id) { return id >= 0 && id < 7; }));
    }
}

// Each slot draws an id; an id an earlier slot holds steps on to the next free one, going
// round past the last id to 1: a step never lands on 0, only a draw gives it.
TEST_F(PartyDataTest, ATakenSponsorIdStepsToTheNextFreeOneAndSkipsZero) {
    constexpr int ids = 7;
    int wrapsPastAFreeZero = 0;
    for (std::uint64_t seed = 1; seed <= 100; ++seed) {
        SCOPED_TRACE(seed);
        Boot(Balance(), seed);
        PartyData party(Config(ids));
        // The draws the party is about to make: one per slot, none for a step.
        engine::Random replay = engine::Random::Get();
        party.UpdateAdList();
        const std::vector<int> sponsors = AdIds(party);
        for (std::size_t slot = 0; slot < sponsors.size(); ++slot) {
            // Only slots before the current one count as taken, as later ones are not yet drawn at
            // that point.
            const std::vector<int> earlier(sponsors.begin(),
                                           sponsors.begin() + static_cast<std::ptrdiff_t>(slot));
            const auto taken = [&](int id) {
                return std::find(earlier.begin(), earlier.end(), id) != earlier.end();
            };
            int next = replay.Range(0, ids);
            bool wrapped = false;
            // With ids 0 to 6, a draw of 6 that is taken goes to 1, and to 2 if 1 is taken too.
            // The loop ends because at most five ids are taken and six are not 0.
            while (taken(next)) {
                if (next + 1 < ids) {
                    ++next;
                } else {
                    next = 1;
                    wrapped = true;
                }
            }
            EXPECT_EQ(sponsors[slot], next) << "slot " << slot;
            // Only a wrap while 0 is still free proves that 0 is passed over; if 0 were taken,
            // skipping it would show nothing.
            if (wrapped && !taken(0)) {
                ++wrapsPastAFreeZero;
            }
        }
    }
    // Without this count the test could pass without any seed reaching the case it is about.
    EXPECT_GT(wrapsPastAFreeZero, 0) << "no draw stepped round past the last id while 0 was free";
}

TEST_F(PartyDataTest, TooFewSponsorIdsEndTheDrawWithEmptySlots) {
    // Six ids may or may not suffice: steps reach only 1 to 5, so the sixth slot is filled only if
    // some draw gives 0. The checks below therefore accept both outcomes.
    for (int maxIds : {0, 3, 6}) {
        SCOPED_TRACE(maxIds);
        engine::Log::Clear();
        PartyData party(Config(maxIds));
        party.UpdateAdList();
        const std::vector<int> ids = AdIds(party);
        const auto filled = std::find(ids.begin(), ids.end(), -1);
        // Once a slot stays empty all later ones must be empty too, so the filled slots form an
        // unbroken run from the first.
        EXPECT_TRUE(std::all_of(filled, ids.end(), [](int id) { return id == -1; }));
        EXPECT_EQ(std::set<int>(ids.begin(), filled).size(), static_cast<std::size_t>(filled - ids.begin()));
        EXPECT_LE(filled - ids.begin(), maxIds);
        // The log line must appear exactly when a slot was left empty.
        EXPECT_EQ(engine::Log::Contains("party sponsors"), filled != ids.end());
    }
}

TEST_F(PartyDataTest, SponsorCoinsGrowWithTheOpenRanks) {
    struct Case {
        int Level;
        bool Special;
        int AllOpen;
        int OpenFromFirst;
        int SpecialCoins;
        int AllCoins;
    };
    // Open ranks are level / 3 + 1, at most 5: level 7 gives 3. The special sponsor pays open
    // ranks × 20 × level but at least 100, so 3 × 140 = 420 at level 7 and 100 at level 0. The
    // total is the ordinary coins plus, when the special sponsor is held, that amount again: 420 +
    // 420 = 840.
    const std::vector<Case> cases = {
        {-1, false, 0, 1, 100, 0},    {0, false, 1, 1, 100, 0},  {0, true, 1, 1, 100, 100},
        {3, false, 2, 2, 120, 120},   {7, true, 3, 3, 420, 840}, {12, false, 5, 5, 1200, 1200},
        {40, true, 5, 5, 4000, 8000},
    };
    PartyData party(Config());
    EXPECT_EQ(party.GetAdElementUnlockPopularityLevel(1), 0);
    EXPECT_EQ(party.GetAdElementUnlockPopularityLevel(5), 12);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Level);
        party.HasSpecialAd = c.Special;
        // The coins per rank have no lower bound, so level -1 gives -20, while the total for that
        // level is 0 because no rank is open.
        EXPECT_EQ(party.GetAdElementAchieve(c.Level), 20 * c.Level);
        EXPECT_EQ(party.GetAllUnlockAdElementNumber(c.Level), c.AllOpen);
        EXPECT_EQ(party.GetAdElementUnlockNumber(c.Level), c.OpenFromFirst);
        EXPECT_EQ(party.GetSpecialAdAchieve(c.Level), c.SpecialCoins);
        EXPECT_EQ(party.GetAllAdAchieve(c.Level), c.AllCoins);
    }
}

TEST_F(PartyDataTest, ResetClearsThePartyButKeepsItsDay) {
    PartyData party(Config());
    party.ChangeToNextParty({20, 21, 30}, true);
    // A second party brings the party number to 2 while the first number of the day stays 1, which
    // Reset keeps: 0 - 1 gives the -1 checked below.
    party.ChangeToNextParty({20, 21, 30}, true);
    party.Reset();
    EXPECT_EQ(party.GetPartyNumber(), 0);
    EXPECT_TRUE(party.CanRunParty());
    EXPECT_EQ(Contestants(party), (std::array<int, 3>{-1, -1, -1}));
    EXPECT_EQ(AdIds(party), std::vector<int>(6, -1));
    EXPECT_EQ(party.WinOrder, -1);
    // Reset leaves this false, unlike a record loaded from an empty store, where it is true.
    EXPECT_FALSE(party.CanWinCharacter);
    EXPECT_EQ(party.GetGuessAchieveCoin(), 0) << "no party is held, so a guess wins nothing";
    EXPECT_EQ(party.GetCurDayPartyNumber(), -1) << "the first party number of the day is kept";
    // Reset writes the store itself; no Save is called here.
    EXPECT_EQ(Store().GetInt("PartyNumber"), 0);
    EXPECT_EQ(Store().GetString("PartyCharacterIdArray"), "-1,-1,-1");
}

TEST_F(PartyDataTest, ShippedConfigurationOffersEnoughSponsorIds) {
    std::ifstream file(std::string(TAGALONG_CONTENT_DIR) + "/DataConfig/Party Data Config.json");
    // A missing or malformed file makes the parse throw, which fails the test.
    const nlohmann::json shipped = nlohmann::json::parse(file);
    // Seven is the smallest count with which the draw cannot run short, since steps never land on
    // 0.
    EXPECT_GE(shipped.at("MaxAdIdNumber").get<int>(), 7);
    PartyData party(Asset(shipped));
    party.UpdateAdList();
    const std::vector<int> ids = AdIds(party);
    EXPECT_EQ(std::set<int>(ids.begin(), ids.end()).size(), 6u);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), -1), 0);
}

// The city (unlocked from the start) holds 0, 10, 11, 12, 20 and 21 of which 10 is found
// at the start; the farm (locked) holds 40 and 41.
nlohmann::json Characters(const std::vector<int>& city) {
    const auto type = [](int id, const char* theme) {
        return nlohmann::json{
            {"TypeId", id},       {"Order", id},         {"Rank", 0},         {"AbilityType", "NullBuff"},
            {"ThemeType", theme}, {"DeadEffectType", 0}, {"HeadLength", 0.5}, {"TailLength", 0.4}};
    };
    nlohmann::json characters = nlohmann::json::array();
    for (int id : city) {
        // Characters 0 and 10 belong to type 0 and the other city ones to type 1. Both types are
        // in the city, so the walk over an island has to cross from one type to the next.
        characters.push_back({{"Id", id}, {"CrazyLevel", 0}, {"TypeId", id < 11 ? 0 : 1}});
    }
    for (int id : {40, 41}) {
        characters.push_back({{"Id", id}, {"CrazyLevel", 0}, {"TypeId", 2}});
    }
    // Character 41 is also listed as an egg character, yet the draw still counts it among those
    // not found once the farm is open.
    return {{"CharacterTypeList", {type(0, "ThemeCity"), type(1, "ThemeCity"), type(2, "ThemeRural")}},
            {"CharacterList", characters},
            {"EggCharacterArray", {41}}};
}

nlohmann::json Islands() {
    nlohmann::json rows = nlohmann::json::array();
    for (int type = 0; type < 8; ++type) {
        rows.push_back({{"Type", type}, {"Rank", type / 2}, {"UIOrder", type}});
    }
    return {{"ConfigElementList", rows}};
}

const std::vector<int> FullCity = {0, 10, 11, 12, 20, 21};

class PartyDrawTest : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        BootSeeded(1234);
    }

    void BootSeeded(std::uint64_t seed) {
        Boot({{"FirstStartThemeType", "ThemeCity"}, {"FirstStartCharacter", 10}, {"FirstFindCharacter", 20}},
             seed);
    }

    // Draws a party over records from an empty store in which `found` have been found besides 10.
    std::array<int, 3> Draw(const std::vector<int>& city, const std::vector<int>& found, std::uint64_t seed,
                            bool& canWin) {
        // Booting reseeds the generator, and the store is emptied before the theme and character
        // records are built, since they read it as they load.
        BootSeeded(seed);
        Store().DeleteAll();
        const ThemeData themes(Asset(Islands()));
        CharacterData characters(Asset(Characters(city)));
        for (int id : found) {
            characters.FindCharacter(id);
        }
        PartyData party(Asset({{"MaxAdIdNumber", 9}}));
        PartyDraw(themes, characters).ChangeToNextParty(party);
        EXPECT_EQ(party.GetPartyNumber(), 1);
        // Unlike starting a party on the record alone, the draw stores the result without a call
        // to Save.
        EXPECT_EQ(Store().GetInt("PartyNumber"), 1) << "the draw saves the party record";
        canWin = party.CanWinCharacter;
        return Contestants(party);
    }

    static std::vector<int> Sorted(std::array<int, 3> ids) {
        // The array is taken by value, so the caller's order is untouched. Tests compare sorted
        // ids because the drawn order depends on the seed.
        std::sort(ids.begin(), ids.end());
        return {ids.begin(), ids.end()};
    }
};

TEST_F(PartyDrawTest, CountsAndPositionsWalkTheUnlockedIslandsInOrder) {
    ThemeData themes(Asset(Islands()));
    CharacterData characters(Asset(Characters(FullCity)));
    characters.FindCharacter(11);
    const PartyDraw draw(themes, characters);
    // In the city 12, 20 and 21 are not found; 10 and 11 are.
    EXPECT_EQ(draw.UnlockThemeLockedCharacterNumber(), 3) << "the locked farm is left out";
    EXPECT_EQ(draw.UnlockThemeUnlockedCharacterNumber(), 2) << "character 0 is left out";

    // The draw was built before this unlock and still sees it, so it reads the theme record at
    // each call instead of keeping a copy.
    themes.UnlockTheme(ThemeType::ThemeRural);
    struct Case {
        int Order;
        int Locked;
        int Unlocked;
    };
    // Order is the position in the walk: the city's characters come first, then the farm's. A
    // position past the end gives -1, which the found characters reach at 2 and the others at 5.
    const std::vector<Case> cases = {{0, 12, 10}, {1, 20, 11}, {2, 21, -1},
                                     {3, 40, -1}, {4, 41, -1}, {5, -1, -1}};
    EXPECT_EQ(draw.UnlockThemeLockedCharacterNumber(), 5);
    EXPECT_EQ(draw.UnlockThemeUnlockedCharacterNumber(), 2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Order);
        EXPECT_EQ(draw.UnlockThemeLockedCharacterId(c.Order), c.Locked);
        EXPECT_EQ(draw.UnlockThemeUnlockedCharacterId(c.Order), c.Unlocked);
    }
}

TEST_F(PartyDrawTest, ThreeNotFoundCharactersAreTheContestantsAndTheWinnerIsHandedOver) {
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
        SCOPED_TRACE(seed);
        // The flag starts with the opposite of the expected value, so a draw that left it alone
        // would fail.
        bool canWin = false;
        engine::Log::Clear();
        const std::array<int, 3> ids = Draw(FullCity, {11}, seed, canWin);
        // Exactly three characters are not found, so each seed must pick the same three and only
        // their order can vary.
        EXPECT_EQ(Sorted(ids), (std::vector<int>{12, 20, 21}));
        EXPECT_TRUE(canWin);
        EXPECT_TRUE(engine::Log::Contains("----lockNumber= 3       unlockNumber = 2"));
        EXPECT_TRUE(engine::Log::Contains("order = "));
    }
}

TEST_F(PartyDrawTest, TwoNotFoundCharactersLeaveTheContestToFoundOnesForCoins) {
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
        SCOPED_TRACE(seed);
        bool canWin = true;
        // Finding 12 as well leaves only 20 and 21 not found, too few for three contestants. The
        // found ones are exactly 10, 11 and 12, so these take part.
        const std::array<int, 3> ids = Draw(FullCity, {11, 12}, seed, canWin);
        EXPECT_EQ(Sorted(ids), (std::vector<int>{10, 11, 12}));
        EXPECT_FALSE(canWin);
    }
}

TEST_F(PartyDrawTest, TooFewCharactersEndTheDrawWithTheFallbackContestant) {
    bool canWin = true;
    engine::Log::Clear();
    // Here only 20 is not found and only 10 is found, as character 0 is left out. Neither group
    // has three, so the draw takes 10 from the found ones and fills the other places with 350.
    const std::array<int, 3> ids = Draw({0, 10, 20}, {}, 7, canWin);
    EXPECT_EQ(ids, (std::array<int, 3>{10, 350, 350}));
    EXPECT_FALSE(canWin);
    EXPECT_TRUE(engine::Log::Contains("GenerateRandomIntArray"));
}

} // namespace
