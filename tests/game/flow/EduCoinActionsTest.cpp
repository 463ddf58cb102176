// The hub's coin actions pressed by their buttons on the real hub: each pays only with coins
// enough (the mission change only with more than its price), changes only a record its
// screen offers, and the vending machines pay what they hold, never less than nothing.
#include "game/flow/EduCoinActions.h"

#include "data/CharacterData.h"
#include "data/DataBalance.h"
#include "data/MissionData.h"
#include "data/PopularityData.h"
#include "data/ThemeData.h"
#include "engine/platform/Log.h"
#include "frame/CustomTimeManager.h"
#include "frame/GlobalLongConst.h"
#include "game/flow/ShippedHub.h"

#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace hubtest {
namespace {

// Presses the hub's coin buttons against the real records and checks the purse and the record
// afterwards. The helpers bring the shared store to a state where a button has something to act
// on: an island open to unlocking, a character below its top level, an egg of a chosen age. The
// paying tests then set the coins last, press and compare. The plain island and character buttons
// act on the current selection, while the quick island buttons take the island from the state
// number sent with the press.
class EduCoins : public HubTest {
protected:
    static ThemeData& Islands() { return *Store().GetThemeData(); }
    static ThemeElementData& Island(ThemeType type) { return Islands().GetThemeElementData(type); }
    static int Popularity() { return Store().GetPopularityData()->PopularityValue(); }

    // A locked island whose unlock the button offers: the rank below unlocked and the
    // popularity level reached.
    static ThemeType UnlockableIsland() {
        // Takes the first island that is locked while the rank below it is open. Its popularity is
        // raised here, before the caller asks for the price or notes the popularity it compares
        // with later.
        for (int t = 0; t < static_cast<int>(ThemeType::ThemeCount); ++t) {
            const auto type = static_cast<ThemeType>(t);
            if (Island(type).Level == ThemeElementData::LockedLevel && Islands().CheckNextRankUnlock(type)) {
                PopularityData& popularity = *Store().GetPopularityData();
                // The cap ends the loop after at most 1000 additions of 100, so a level that
                // cannot be reached does not hang the test.
                for (int i = 0;
                     i < 1000 && popularity.PopularityLevel() < Islands().UnlockNeedPopularityLevel(type);
                     ++i) {
                    popularity.AddPopularity(100);
                }
                return type;
            }
        }
        // ADD_FAILURE records the failure and goes on. The fatal macros return without a value and
        // cannot be used in a function that returns one, so the city follows as a filler result.
        ADD_FAILURE() << "no island to unlock";
        return ThemeType::ThemeCity;
    }

    // A found character of the city below its top level, selected.
    static int LevelableCharacter() {
        CharacterData& characters = *Store().GetCharacterData();
        for (const int id : characters.GetAllCharacterInTheme(ThemeType::ThemeCity)) {
            if (!characters.IsCharacterMaxLevel(id)) {
                if (!characters.IsCharacterFinded(id)) {
                    characters.FindCharacter(id);
                }
                // The level-up button takes its character from this selection, so looking one up
                // also selects it.
                Game().SelectCharacterId = id;
                return id;
            }
        }
        ADD_FAILURE() << "no character to level up";
        return 0;
    }

    // A positive age gives an egg that is ready, a negative one an egg that still needs that long.
    // With minus one hour the start is now - hatch + 1 hour, so one hour is left; with 1 the egg
    // was ready one tick ago.
    static void GiveEgg(std::int64_t hatchedTicksAgo) {
        Game().HasUnhatchEgg = true;
        const std::int64_t hatch =
            DataBalance::Instance()->Config.HatchEggHour * GlobalLongConst::TimeTransParaHour;
        Game().LastGetUnhatchEggTime = CustomTimeManager::GetCurTime() - hatch - hatchedTicksAgo;
    }
};

// Each paying button at coins one below, equal to and one above its price.
TEST_F(EduCoins, EachPaidActionPaysOnlyWithCoinsEnough) {
    // One row of the price table. Prepare has to run before Bought, which may compare with values
    // that Prepare left in the locals below.
    struct Action {
        const char* Name;
        // Prepares the record the button acts on and returns the price.
        std::function<int()> Prepare;
        // Whether the purchase was made.
        std::function<bool()> Bought;
        const char* Button;
        // Left empty, the button is pressed without a state. A number goes along with the press,
        // and what it means depends on the button.
        std::optional<int> State;
        // The mission change needs more coins than its price.
        bool Strict;
    };
    // The rows capture these by reference, so that Prepare can leave a value for its own Bought to
    // read. They must live as long as the table is in use.
    ThemeType island = ThemeType::ThemeCity;
    int levelBefore = 0;
    int character = 0;
    int missionBefore = -1;
    const Action actions[] = {
        {"unlock",
         [&] {
             island = UnlockableIsland();
             Game().SelectThemeId = static_cast<int>(island);
             return Islands().GetUnlockPrice(island);
         },
         [&] { return Island(island).Level == 1; }, "ThemeUnlockButton", std::nullopt, false},
        {"level-up",
         [&] {
             island = ThemeType::ThemeCity;
             // Written anew on each pass, so a level gained in an earlier row cannot change the
             // price or the outcome.
             Island(island).Level = 1;
             Game().SelectThemeId = 0;
             return Islands().GetLevelUpPrice(island);
         },
         [&] { return Island(ThemeType::ThemeCity).Level == 2; }, "ThemeLevelUpButton", std::nullopt, false},
        {"quick level-up of island 1",
         [&] {
             Island(ThemeType::ThemeRural).Level = 2;
             Island(ThemeType::ThemeCity).Level = 1;
             // The city is selected while the press names island 1, so the check on both levels
             // shows that the number decides and the selection does not.
             Game().SelectThemeId = 0;
             return Islands().GetLevelUpPrice(ThemeType::ThemeRural);
         },
         [&] { return Island(ThemeType::ThemeRural).Level == 3 && Island(ThemeType::ThemeCity).Level == 1; },
         "QThemeLevelUpButton", 1, false},
        {"character level-up",
         [&] {
             character = LevelableCharacter();
             levelBefore = Store().GetCharacterData()->GetCharacterLevel(character);
             return Store().GetCharacterData()->GetAddCharacterLevelPrice(character);
         },
         [&] { return Store().GetCharacterData()->GetCharacterLevel(character) == levelBefore + 1; },
         "CharacterLevelUpButton", std::nullopt, false},
        {"quick hatch",
         [&] {
             // An hour is still to go, so there is waiting time to buy off. The price is asked for
             // once the egg is in place.
             GiveEgg(-GlobalLongConst::TimeTransParaHour);
             return EduCoinActions::QuickHatchPrice();
         },
         [&] { return Game().LastGetUnhatchEggTime == 0; }, "HatchButton", 1, false},
        {"mission change",
         [&] {
             missionBefore = Store().GetMissionData()->GetActivityMissionElementId(0);
             return DataBalance::Instance()->Config.MissionChangePrice;
         },
         [&] { return Store().GetMissionData()->GetActivityMissionElementId(0) != missionBefore; },
         "MissionChangeButton", 0, true},
    };
    for (const Action& action : actions) {
        // A purchase ends the row. The rows that are not strict are refused at -1 and buy at 0;
        // the mission change is refused at both and goes on to 1.
        for (const int extra : {-1, 0, 1}) {
            SCOPED_TRACE(std::string(action.Name) + " with the price " + std::to_string(extra));
            const int price = action.Prepare();
            // A price of 0 would make the first purse negative and its refusal would prove
            // nothing.
            ASSERT_GT(price, 0);
            SetCoins(price + extra);
            // Read after Prepare, which may itself add popularity while it opens an island to
            // unlocking.
            const int popularity = Popularity();
            if (action.State) {
                Press(action.Button, *action.State);
            } else {
                Press(action.Button);
            }
            const bool pays = action.Strict ? extra > 0 : extra >= 0;
            EXPECT_EQ(action.Bought(), pays);
            // With a price of 200, the purse of 199 stays whole at -1 and the purse of 200 goes to
            // 0. The strict row keeps its 200 and turns 201 into 1.
            EXPECT_EQ(Coins(), pays ? extra : price + extra);
            if (!pays) {
                EXPECT_EQ(Popularity(), popularity) << "nothing bought, nothing gained";
            }
            // Leaves out the mission change through Strict and the quick hatch through the text of
            // its name, so renaming that row would change what is checked.
            if (pays && action.Strict == false &&
                std::string(action.Name).find("hatch") == std::string::npos) {
                EXPECT_GT(Popularity(), popularity) << "an island or character action adds popularity";
            }
            Step();
            if (pays) {
                break;
            }
        }
    }
}

// Buttons pressed where their screen would not offer them change nothing, coins included.
TEST_F(EduCoins, ActionsTheScreenWouldNotOfferChangeNothing) {
    // Unchanged looks at what the button could have altered. Where it just returns true, the purse
    // and the hub's view are the whole check.
    struct Case {
        const char* Name;
        std::function<void()> Prepare;
        const char* Button;
        std::optional<int> State;
        std::function<bool()> Unchanged;
    };
    // The rows share one hub and nothing is undone between them, so each prepares whatever its own
    // check relies on.
    const Case cases[] = {
        {"unlock of an unlocked island",
         [] {
             Game().SelectThemeId = 0;
             Island(ThemeType::ThemeCity).Level = 2;
         },
         "ThemeUnlockButton", std::nullopt, [] { return Island(ThemeType::ThemeCity).Level == 2; }},
        {"unlock of a hidden island",
         [] {
             // The number selected and the island checked must be the same one, or the check would
             // look at a record the button does not act on.
             Game().SelectThemeId = 7;
             Island(ThemeType::ThemeSnow).Level = -1;
         },
         "ThemeUnlockButton", std::nullopt, [] { return Island(ThemeType::ThemeSnow).Level == -1; }},
        {"level-up at the top",
         [] {
             Game().SelectThemeId = 0;
             Island(ThemeType::ThemeCity).Level = 3;
         },
         "ThemeLevelUpButton", std::nullopt, [] { return Island(ThemeType::ThemeCity).Level == 3; }},
        {"level-up of a locked island",
         [] {
             Game().SelectThemeId = 2;
             Island(ThemeType::ThemeForest).Level = 0;
         },
         "ThemeLevelUpButton", std::nullopt, [] { return Island(ThemeType::ThemeForest).Level == 0; }},
        {"quick level-up of a locked island", [] { Island(ThemeType::ThemePunk).Level = 0; },
         "QThemeLevelUpButton", 3, [] { return Island(ThemeType::ThemePunk).Level == 0; }},
        {"quick level-up of no island", [] {}, "QThemeLevelUpButton", 8, [] { return true; }},
        {"quick level-up with the default state", [] {}, "QThemeLevelUpButton", -1, [] { return true; }},
        {"quick collection of no island", [] {}, "QCollectThemeStoreButton", -1, [] { return true; }},
        {"level-up of a locked place", [] { Game().SelectCharacterId = -1; }, "CharacterLevelUpButton",
         std::nullopt, [] { return true; }},
        {"quick hatch without an egg",
         [] {
             Game().HasUnhatchEgg = false;
             // A completed quick hatch sets this time to 0, so a mark other than 0 shows that the
             // press did not write it.
             Game().LastGetUnhatchEggTime = 5;
         },
         "HatchButton", 1, [] { return Game().LastGetUnhatchEggTime == 5; }},
        {"quick hatch of a hatched egg at a cost below nothing", [] { GiveEgg(100); }, "HatchButton", -500,
         [] { return Game().LastGetUnhatchEggTime != 0; }},
        {"collecting an egg still hatching", [] { GiveEgg(-GlobalLongConst::TimeTransParaHour); },
         "GetCharacterButton", std::nullopt, [] { return Game().HasUnhatchEgg; }},
        {"collecting without an egg", [] { Game().HasUnhatchEgg = false; }, "GetCharacterButton",
         std::nullopt, [] { return !Game().HasUnhatchEgg && Hub().State == EduState::Level0; }},
        {"mission change of no slot", [] {}, "MissionChangeButton", 9, [] { return true; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        c.Prepare();
        // With plenty of coins, a refusal has to come from the state of the record and not from a
        // lack of money.
        SetCoins(1'000'000);
        if (c.State) {
            Press(c.Button, *c.State);
        } else {
            Press(c.Button);
        }
        EXPECT_TRUE(c.Unchanged());
        EXPECT_EQ(Coins(), 1'000'000);
        Step();
        // Checked after the step because collecting an egg changes the view a frame after the
        // press; checked sooner, a wrong change would go unseen.
        EXPECT_EQ(Hub().State, EduState::Level0);
    }
}

TEST_F(EduCoins, AMachineOnAClockSetBackPaysNothingAndStartsAgain) {
    ThemeElementData& city = Island(ThemeType::ThemeCity);
    city.Level = 1;
    Game().SelectThemeId = 0;
    const std::int64_t now = CustomTimeManager::GetCurTime();
    // Puts the last collection ten hours ahead of the clock, so the time gone by is negative and a
    // sum worked out from it directly would fall below zero.
    city.LastCollectCoinTime = now + 10 * GlobalLongConst::TimeTransParaHour;
    SetCoins(500);
    Press("CollectThemeStoreButton");
    EXPECT_EQ(Coins(), 500) << "the store of a clock set back is empty, not below";
    // Filling restarts from the present. Were the later time kept, the machine would have to wait
    // for the clock to catch up with it.
    EXPECT_EQ(city.LastCollectCoinTime, now);

    m_game.Clock().Advance(30 * GlobalLongConst::TimeTransParaMin);
    const int waiting = Islands().GetCurStore(ThemeType::ThemeCity);
    ASSERT_GT(waiting, 0);
    // Collects by the direct call with island 0 instead of the button. The store read as 0
    // afterwards shows that the same coins cannot be taken twice.
    NotificationUtil::Edu3DSelectThemeCollectCoin(0);
    EXPECT_EQ(Coins(), 500 + waiting);
    EXPECT_EQ(Islands().GetCurStore(ThemeType::ThemeCity), 0);
}

TEST_F(EduCoins, TheQuickVendingScreenCollectsTheIslandItNames) {
    Island(ThemeType::ThemeCity).Level = 1;
    Island(ThemeType::ThemeRural).Level = 1;
    m_game.Clock().Advance(30 * GlobalLongConst::TimeTransParaMin);
    Game().SelectThemeId = 0;
    // Both stores are read before the press, because the press empties the one it pays out.
    const int city = Islands().GetCurStore(ThemeType::ThemeCity);
    const int rural = Islands().GetCurStore(ThemeType::ThemeRural);
    // Without coins waiting here, a press that did nothing would still pass the check on the
    // purse.
    ASSERT_GT(rural, 0);
    SetCoins(0);
    Press("QCollectThemeStoreButton", 1);
    EXPECT_EQ(Coins(), rural);
    EXPECT_EQ(Islands().GetCurStore(ThemeType::ThemeCity), city);
}

// The hatched character is found, saved and shown a frame after the button.
TEST_F(EduCoins, CollectingAHatchedEggShowsItsCharacterAFrameLater) {
    CharacterData& characters = *Store().GetCharacterData();
    const int id = characters.GetNextEggCharacter();
    ASSERT_GE(id, 0);
    // The button reveals the character whose number is stored here, so it has to be set before the
    // press.
    Game().UnhatchCharacterId = id;
    GiveEgg(1);
    Press("GetCharacterButton");
    EXPECT_FALSE(Game().HasUnhatchEgg);
    EXPECT_TRUE(characters.IsCharacterFinded(id));
    EXPECT_EQ(Hub().State, EduState::Level0) << "not before the end of the frame";
    Step();
    EXPECT_EQ(Hub().State, EduState::Level2);
    EXPECT_EQ(Game().SelectCharacterId, id);
}

} // namespace
} // namespace hubtest
