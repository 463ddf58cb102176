// The game-flag record: defaults of a fresh store, every key written and read back under
// its own spelling, the shared-poster bits and a damaged time.
#include "data/GameData.h"

#include "data/DataBalance.h"
#include "data/DataTestEngine.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

TEST(GameData, AFreshStoreGivesTheDefaultsAndWritesNothing) {
    DataTestEngine data;
    const BalanceConfig& balance = DataBalance::Instance()->Config;
    // Constructing the record is what reads the store, so the engine behind `data` has to be
    // running first and any prepared keys have to be set before this line.
    const GameData game;
    EXPECT_EQ(game.SelectCharacterId, balance.FirstStartCharacter);
    EXPECT_EQ(game.StartCharacterId, balance.FirstStartCharacter);
    EXPECT_EQ(game.SelectThemeId, static_cast<int>(balance.FirstStartThemeType));
    EXPECT_EQ(game.StartThemeId, static_cast<int>(balance.FirstStartThemeType));
    EXPECT_FALSE(game.HasTeach || game.HasScoreGame || game.HasFinishTutorial ||
                 game.HasFinishEduSelectTuturial || game.HasUnhatchEgg);
    EXPECT_EQ(game.LastShowGiftTime, 0);
    // The two times have different defaults: the gift time falls back to 0, the egg time to the
    // current wall clock, which the manual clock holds at StartTicks so that it can be compared
    // exactly.
    EXPECT_EQ(game.LastGetUnhatchEggTime, DataTestEngine::StartTicks);
    EXPECT_EQ(game.UnhatchCharacterId, 620);
    EXPECT_FALSE(game.HasPreSharePoster());
    EXPECT_FALSE(data.Prefs().HasKey("SelectCharacter"));
    EXPECT_FALSE(data.Prefs().HasKey("LastGetUnhackedEggTime"));
}

TEST(GameData, EveryFlagIsSavedUnderItsKeyAndComesBack) {
    DataTestEngine data;
    {
        GameData game;
        game.SelectCharacterId = 11;
        game.SelectThemeId = 3;
        game.StartCharacterId = 12;
        game.StartThemeId = 4;
        game.HasScoreGame = true;
        // The trailing 123 exposes a loss of precision: passed through a double, this value would
        // come back ending in 128. The egg time of 3000000000 does the same for 32 bits, being
        // above 2147483647.
        game.LastShowGiftTime = 639'331'920'000'000'123;
        game.HasFinishTutorial = true;
        game.HasFinishEduSelectTuturial = true;
        game.LastGetUnhatchEggTime = 3'000'000'000;
        game.HasUnhatchEgg = true;
        game.UnhatchCharacterId = 451;
        game.Save();
    }
    // The raw keys are checked before the restart because a misspelling shared by reader and
    // writer would survive a round trip. Several keys differ from their members, such as Unhacked
    // for Unhatch, and renaming one would orphan the values players have stored.
    EXPECT_EQ(data.Prefs().GetString("LastShowGiftTime"), "639331920000000123");
    EXPECT_EQ(data.Prefs().GetString("LastGetUnhackedEggTime"), "3000000000");
    EXPECT_EQ(data.Prefs().GetInt("HasFinishEduSelectTutorial"), 1);
    EXPECT_EQ(data.Prefs().GetInt("HasUnhackedEgg"), 1);
    // HasTeach was left false, so reading 0 instead of the fallback -1 shows that Save writes
    // unset flags too.
    EXPECT_EQ(data.Prefs().GetInt("HasTeach", -1), 0);

    data.Restart();
    const GameData game;
    EXPECT_EQ(game.SelectCharacterId, 11);
    EXPECT_EQ(game.SelectThemeId, 3);
    EXPECT_EQ(game.StartCharacterId, 12);
    EXPECT_EQ(game.StartThemeId, 4);
    EXPECT_FALSE(game.HasTeach);
    EXPECT_TRUE(game.HasScoreGame);
    EXPECT_EQ(game.LastShowGiftTime, 639'331'920'000'000'123);
    EXPECT_TRUE(game.HasFinishTutorial);
    EXPECT_TRUE(game.HasFinishEduSelectTuturial);
    EXPECT_EQ(game.LastGetUnhatchEggTime, 3'000'000'000);
    EXPECT_TRUE(game.HasUnhatchEgg);
    EXPECT_EQ(game.UnhatchCharacterId, 451);
}

TEST(GameData, OnlyPostersZeroToFourKeepTheirSharedBit) {
    struct Case {
        int Pending;
        int StoredCode;
    };
    const std::vector<Case> cases = {
        {GameData::CharacterShareIndex, 0}, {3, 8}, {0, 1}, {7, 0}, // set in memory, lost at the save
        {GameData::NoPendingShare, 0},
    };
    // A new engine for each case keeps one case's bit out of the next. Poster n is stored as 1 <<
    // n, so 3 gives 8 and 0 gives 1.
    for (const Case& c : cases) {
        DataTestEngine data;
        GameData game;
        game.PreSharePoster(c.Pending);
        game.FinishSharePoster();
        EXPECT_FALSE(game.HasPreSharePoster()) << c.Pending;
        game.Save();
        EXPECT_EQ(data.Prefs().GetInt("SharePosterCode", -1), c.StoredCode) << c.Pending;
    }
}

TEST(GameData, TheUnsharedPosterIsFoundFromAnyStart) {
    DataTestEngine data;
    // Bits 0 to 3 are set, which leaves poster 4 as the one answer whichever poster a draw starts
    // from.
    data.Prefs().SetInt("SharePosterCode", 0b01111);
    GameData game;
    EXPECT_TRUE(game.HasUnsharePoster());
    for (int draw = 0; draw < 10; ++draw) {
        EXPECT_EQ(game.GetUnSharePoster(), 4);
    }
    game.PreSharePoster(4);
    game.FinishSharePoster();
    EXPECT_FALSE(game.HasUnsharePoster());
    // With all five bits set the result is 0, which is also a valid poster number, so a caller has
    // to ask HasUnsharePoster first.
    EXPECT_EQ(game.GetUnSharePoster(), 0);
}

TEST(GameData, ADamagedTimeReadsAsItsDefaultWithALogLine) {
    DataTestEngine data;
    data.Prefs().SetString("LastShowGiftTime", "soon");
    data.Prefs().SetString("LastGetUnhackedEggTime", "");
    const GameData game;
    EXPECT_EQ(game.LastShowGiftTime, 0);
    EXPECT_EQ(game.LastGetUnhatchEggTime, DataTestEngine::StartTicks);
    // One line for each damaged key; the keys that are simply missing from this store add none.
    EXPECT_EQ(engine::Log::Count("is damaged"), 2u);
}

} // namespace
