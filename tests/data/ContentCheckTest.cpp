// The shipped islands, characters and balance: they load, and they hold what the game
// relies on (the hard-wired character ids in their roles, enough characters on every
// island for the run's draws, a balance whose lists and ranges the formulas can use).
#include "data/CharacterData.h"
#include "data/DataBalance.h"
#include "data/ThemeData.h"
#include "engine/assets/Resources.h"
#include "support/TestWorld.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <set>

namespace {

// Loads the shipped island and character files into real records for each test and takes the
// balance from its instance. Tests check the records where the game's own look-ups matter and read
// the raw JSON where each configured row has to be visited.
class ContentCheck : public ::testing::Test {
protected:
    void SetUp() override {
        // The world comes first: the assets below are loaded through Resources, and the character
        // record needs the balance for its start character.
        m_world.AttachGame();
        m_islandAsset = Asset("DataConfig/Theme Data Config");
        m_characterAsset = Asset("DataConfig/Character Data Config");
        m_themes = std::make_unique<ThemeData>(&m_islandAsset);
        m_characters = std::make_unique<CharacterData>(&m_characterAsset);
        m_balance = DataBalance::Instance();
    }

    // The asset keeps the address of the JSON that Resources returns, so that JSON must outlive
    // the asset.
    static DataConfigAsset Asset(const char* path) {
        return DataConfigAsset{path, &engine::Resources::Get().LoadJson(path)};
    }

    // Character 0 is taken out because the record's draws of not-found characters for a run leave
    // it out; counting it would make an island look better filled than it is.
    std::vector<int> IdsOfTheme(ThemeType theme) const {
        std::vector<int> ids = m_characters->GetAllCharacterInTheme(theme);
        ids.erase(std::remove(ids.begin(), ids.end(), 0), ids.end());
        return ids;
    }

    const nlohmann::json& CharacterJson() const { return *m_characterAsset.Json; }

    // Members are destroyed in reverse order, so the records go first, then the assets they were
    // built from, and the world last. Keep this order when adding members.
    TestWorld m_world{{.Generated = TestWorld::Root::None, .FatalGuards = false}};
    DataConfigAsset m_islandAsset;
    DataConfigAsset m_characterAsset;
    std::unique_ptr<ThemeData> m_themes;
    std::unique_ptr<CharacterData> m_characters;
    DataBalance* m_balance = nullptr;
};

TEST_F(ContentCheck, EightIslandsOfRanksZeroToThreeListedByTheirType) {
    std::set<int> ranks;
    for (int type = 0; type < 8; ++type) {
        const ThemeElementData& island = m_themes->GetThemeElementData(type);
        EXPECT_EQ(island.UIOrder, type);
        EXPECT_GE(island.Rank, 0);
        EXPECT_LE(island.Rank, 3);
        ranks.insert(island.Rank);
    }
    // The bounds above let a rank be absent; comparing the set makes sure that each of the four
    // occurs on some island.
    EXPECT_EQ(ranks, (std::set<int>{0, 1, 2, 3}));
    EXPECT_EQ(m_themes->GetThemeElementData(m_balance->Config.FirstStartThemeType).Rank, 0);
}

TEST_F(ContentCheck, CharacterTypesAndIdsFollowTheScheme) {
    const auto& types = CharacterJson()["CharacterTypeList"];
    const auto& list = CharacterJson()["CharacterList"];
    ASSERT_EQ(types.size(), 75u);
    EXPECT_GE(list.size(), 120u);
    EXPECT_LE(list.size(), 140u);
    for (const auto& character : list) {
        const int id = character["Id"];
        // The type is the id without its last digit: 350 belongs to type 35 and 741 to type 74. A
        // type can therefore have at most ten characters.
        EXPECT_EQ(id / 10, character["TypeId"].get<int>()) << "character " << id;
    }
    for (int typeId = 0; typeId < 75; ++typeId) {
        EXPECT_FALSE(m_characters->GetCharacterIdListBelongType(typeId).empty()) << "type " << typeId;
    }
}

TEST_F(ContentCheck, HardWiredCharactersPlayTheirRoles) {
    // The fixed ids must exist in the configuration, since looking up an unknown id throws.
    for (const int id : {0, 10, 350, 620, 700}) {
        EXPECT_NO_THROW(m_characters->GetCharacterElementData(id)) << "character " << id;
    }
    const BalanceConfig& config = m_balance->Config;
    EXPECT_EQ(config.FirstStartCharacter, 350);
    // One is found from the start while the other is still to be caught in the tutorial, so they
    // can't be the same character.
    EXPECT_NE(config.FirstStartCharacter, config.FirstFindCharacter);
    for (const int first : {config.FirstStartCharacter, config.FirstFindCharacter}) {
        // 700 loads as not found whatever is stored, so neither role could rely on it.
        EXPECT_NE(first, 700);
        EXPECT_EQ(m_characters->GetCharacterTheme(first), config.FirstStartThemeType)
            << "character " << first;
    }
    EXPECT_TRUE(m_characters->IsCharacterFinded(config.FirstStartCharacter));
    EXPECT_FALSE(m_characters->IsCharacterFinded(700));

    const std::vector<int> eggs = CharacterJson()["EggCharacterArray"];
    EXPECT_FALSE(eggs.empty());
    // The first not-found entry hatches next, so a new player's first egg holds 620.
    EXPECT_EQ(eggs.front(), 620);
    EXPECT_EQ(std::count(eggs.begin(), eggs.end(), 0), 0);
    EXPECT_EQ(std::count(eggs.begin(), eggs.end(), 700), 0);
    // The entries are type ids, not character ids, and each must name a type that has characters.
    for (const int typeId : config.CharacterStartMaxArray) {
        EXPECT_FALSE(m_characters->GetCharacterIdListBelongType(typeId).empty()) << "type " << typeId;
    }
}

// A character not yet found runs free when its cage opens and keeps ahead of the herd until
// bullets make it dizzy; catching it ends the course's saving phase only while it can take a hit.
TEST_F(ContentCheck, EveryRunawayCanBeShotDown) {
    // Reading the raw list covers all characters, including 0 and 700, which some of the record's
    // queries treat specially.
    for (const auto& character : CharacterJson()["CharacterList"]) {
        EXPECT_GE(character["CrazyLevel"].get<int>(), 1) << "character " << character["Id"];
    }
}

TEST_F(ContentCheck, EveryIslandHasEnoughCharactersAndALowRankType) {
    for (int type = 0; type < 8; ++type) {
        const auto theme = static_cast<ThemeType>(type);
        EXPECT_GE(IdsOfTheme(theme).size(), 5u) << "island " << type;
        // The draw for a run drops high ranks most of the time, so an island with high ranks alone
        // could be left with no character to offer.
        bool lowRank = false;
        for (const int typeId : m_characters->GetAllCharacterTypeInTheme(theme)) {
            // The rank query takes a character id, so the loop goes from the type to one of its
            // characters first.
            const int id = m_characters->GetCharacterIdBelongType(typeId);
            lowRank = lowRank || m_characters->GetCharacterTypeElementData(id).Rank <= 1;
        }
        EXPECT_TRUE(lowRank) << "island " << type;
    }
}

TEST_F(ContentCheck, BalanceListsAndRangesSuitTheFormulas) {
    const BalanceConfig& config = m_balance->Config;
    EXPECT_GT(config.PopularityLevelPara1, 200);
    // The size is asserted, not just expected, because front() on an empty list is undefined; the
    // same holds for back() on the item rates below.
    ASSERT_GE(config.PopularityLevelParaValueList.size(), 2u);
    EXPECT_EQ(config.PopularityLevelParaValueList.front(), 0);
    // The comparison is strict, so a range with equal ends fails as well.
    EXPECT_GT(config.SpecialBoxItem1Max, config.SpecialBoxItem1Min);
    EXPECT_GT(config.SpecialBoxItem2Max, config.SpecialBoxItem2Min);
    ASSERT_GE(config.ItemRateArray.size(), 2u);
    EXPECT_GT(config.ItemRateArray.back(), 0);
    EXPECT_TRUE(std::is_sorted(config.ItemRateArray.begin(), config.ItemRateArray.end()));
    EXPECT_LT(config.UfoSpaceMinDistance, config.UfoSpaceMaxDistance);
    // Unlocking a second island of rank 0 costs a few runs; the last level-ups cost many.
    const int firstUnlock = m_themes->GetUnlockPrice(m_themes->GetRankTheme(0));
    EXPECT_GE(firstUnlock, 200);
    EXPECT_LE(firstUnlock, 1000);
    // The top price is tied to the first unlock, not to a fixed figure: an unlock at 200 asks for
    // at least 1000 here, one at 1000 for at least 5000.
    EXPECT_GE(m_balance->ThemeLevelUpPrice(3, 3), 5 * firstUnlock);
    for (int type = 0; type < 8; ++type) {
        const ThemeElementData& island = m_themes->GetThemeElementData(type);
        EXPECT_GT(m_balance->ThemeGainSpeed(island.Rank, 1), 0) << "island " << type;
        // With a store no larger than its gain speed, an island would be full after a single unit
        // of time.
        EXPECT_GT(m_balance->ThemeMaxStore(island.Rank, 1), m_balance->ThemeGainSpeed(island.Rank, 1));
    }
}

} // namespace
