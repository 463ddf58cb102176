// An evening in the hub, played by finger through its screens: the player opens the farm
// and levels its machine, collects its store, levels the start animal's kind, changes a
// mission and holds a party. Each action books what its screen showed (the price on the
// button, the coins in the store, the sponsors' coins) and the popularity its rule gives;
// the coins and popularity at the end are the sums of what was booked, and a restart on the
// same data shows the same islands, animals, missions, party, coins and popularity.
#include "data/CharacterData.h"
#include "data/CharacterTypeElementData.h"
#include "data/DataBalance.h"
#include "data/GameData.h"
#include "data/MissionData.h"
#include "data/PartyData.h"
#include "data/PopularityData.h"
#include "data/ThemeData.h"
#include "frame/types/PartyState.h"
#include "game/flow/ShippedHub.h"
#include "support/HubPlayer.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int Farm = static_cast<int>(ThemeType::ThemeRural);
constexpr int StartCoins = 50'000;
// Two hours away: the farm's machine fills its store.
constexpr std::int64_t TwoHours = 2LL * 60 * 60 * 10'000'000;
constexpr const char* Machine = "MainLayer/VendingMachineLayer/Machine/";

using hubtest::HubTest;

DataManager& Store() {
    return *DataManager::Instance();
}

// What a restart must show again.
struct Held {
    int Coins = 0;
    int Popularity = 0;
    std::vector<int> IslandLevels;
    int AnimalLevel = 0;
    std::vector<int> Missions;
    int Parties = 0;
    bool operator==(const Held&) const = default;

    static Held Now(int animal) {
        Held held;
        held.Coins = Store().GetRecordData()->GlobalCoinNum();
        held.Popularity = Store().GetPopularityData()->PopularityValue();
        for (int island = 0; island < static_cast<int>(ThemeType::ThemeCount); ++island) {
            held.IslandLevels.push_back(Store().GetThemeData()->GetThemeElementData(island).Level);
        }
        held.AnimalLevel = Store().GetCharacterData()->GetCharacterLevel(animal);
        const MissionData& missions = *Store().GetMissionData();
        for (int slot = 0; slot < missions.GetActivityMissionNumber(); ++slot) {
            held.Missions.push_back(missions.GetActivityMissionElementId(slot));
        }
        held.Parties = Store().GetPartyData()->GetPartyNumber();
        return held;
    }
};

class HubEvening : public ::testing::Test {
protected:
    void Boot() {
        m_game.reset();
        GameHarness::Options options = hubtest::HubOptions();
        // A player a few runs in has found a farm animal (character 10, whose kind levels).
        options.StoredInts.emplace_back("CharacterData10Finded", 1);
        options.DataDir = m_data.Path();
        m_game = std::make_unique<GameHarness>(std::move(options));
        m_game->FinishStartUp();
        m_player = std::make_unique<HubPlayer>(*m_game);
        ASSERT_TRUE(m_player->WaitFor(EduState::Level0, 900)) << "the hub never opened";
    }
    static int Coins() { return Store().GetRecordData()->GlobalCoinNum(); }
    static int Popularity() { return Store().GetPopularityData()->PopularityValue(); }
    static const DataBalance& Balance() { return *DataBalance::Instance(); }

    TempDir m_data;
    std::unique_ptr<GameHarness> m_game;
    std::unique_ptr<HubPlayer> m_player;
};

TEST_F(HubEvening, WhatThePlayerDidIsWhatTheRecordsHoldAlsoAfterARestart) {
    Boot();
    Store().GetRecordData()->SetGlobalCoinNum(StartCoins);
    Store().GetRecordData()->Save();
    int coins = StartCoins;
    int popularity = Popularity();
    HubPlayer& player = *m_player;
    const ThemeData& islands = *Store().GetThemeData();
    const int farmRank = islands.GetThemeElementData(Farm).Rank;

    // The farm: opened from its island's view, then its machine levelled up.
    player.TapIsland(Farm);
    ASSERT_TRUE(player.WaitFor(EduState::Level1));
    const int unlockPrice = HubPlayer::NumberIn(
        player.HubText("MainLayer/MainKeepShowLayer/BottomBar/MiddleButtonsGroup/ThemeUnlockButton/Price"));
    ASSERT_TRUE(player.Tap("ThemeUnlockButton"));
    m_game->Step(120);
    ASSERT_EQ(islands.GetThemeElementData(Farm).Level, 1) << "the farm opened";
    coins -= unlockPrice;
    popularity += Balance().ThemeUnlockAddPopularity(farmRank);
    EXPECT_EQ(Coins(), coins);

    player.TapMachine(Farm);
    ASSERT_TRUE(player.WaitFor(EduState::VendingMachine));
    const int levelUpPrice =
        HubPlayer::NumberIn(player.HubText(std::string(Machine) + "ThemeLevelUpButton/Price/Cost"));
    ASSERT_TRUE(player.Tap("ThemeLevelUpButton"));
    m_game->Step();
    ASSERT_EQ(islands.GetThemeElementData(Farm).Level, 2);
    coins -= levelUpPrice;
    popularity += Balance().ThemeLevelUpAddPopularity(farmRank, 2);
    EXPECT_EQ(Coins(), coins);

    m_game->Clock().Advance(TwoHours);
    m_game->Step(2);
    const int stored =
        HubPlayer::NumberIn(player.HubText(std::string(Machine) + "ThemeStoreProgress/ProgressLabel"));
    ASSERT_GT(stored, 0);
    ASSERT_TRUE(player.Tap("CollectThemeStoreButton"));
    m_game->Step();
    coins += stored;
    EXPECT_EQ(Coins(), coins);
    ASSERT_TRUE(player.BackToWholeHub());

    // A found animal whose kind still levels (the start animal's kind never does), from its
    // island's view.
    const CharacterData& characters = *Store().GetCharacterData();
    int animal = -1;
    for (int id = 0; id < 1000 && animal < 0; ++id) {
        if (characters.IsCharacterListed(id) && characters.IsCharacterFinded(id) &&
            !characters.IsCharacterMaxLevel(id) &&
            islands.GetThemeElementData(characters.GetCharacterTheme(id)).Level > 0) {
            animal = id;
        }
    }
    ASSERT_GE(animal, 0) << "a found animal that levels";
    const CharacterTypeElementData& kind = characters.GetCharacterTypeElementData(animal);
    player.TapIsland(static_cast<int>(kind.ThemeType));
    ASSERT_TRUE(player.WaitFor(EduState::Level1));
    player.TapAnimal(animal);
    ASSERT_TRUE(player.WaitFor(EduState::Level2));
    const int animalLevel = characters.GetCharacterLevel(animal);
    const int animalPrice = HubPlayer::NumberIn(player.HubText(
        "MainLayer/CharacterSelectLayer/Content/CharacterDetailMessage/CharacterLevelUpButton/Price/Cost"));
    ASSERT_TRUE(player.Tap("CharacterLevelUpButton"));
    m_game->Step();
    ASSERT_EQ(characters.GetCharacterLevel(animal), animalLevel + 1);
    coins -= animalPrice;
    popularity += Balance().CharacterLevelUpAddPopularity(islands.GetThemeElementData(kind.ThemeType).Rank,
                                                          kind.Rank, animalLevel + 1);
    EXPECT_EQ(Coins(), coins);
    ASSERT_TRUE(player.BackToWholeHub());

    // A mission changed for its price.
    ASSERT_TRUE(player.Tap("MissionButton"));
    m_game->Step(30);
    const int changePrice =
        HubPlayer::NumberIn(player.HubText("MissionLayer/MissionList/MissionItem0/MissionChangeButton/Cost"));
    const int mission = Store().GetMissionData()->GetActivityMissionElementId(0);
    ASSERT_TRUE(player.Tap("MissionChangeButton"));
    m_game->Step();
    EXPECT_NE(Store().GetMissionData()->GetActivityMissionElementId(0), mission);
    coins -= changePrice;
    EXPECT_EQ(Coins(), coins);
    ASSERT_TRUE(player.Tap("MissionCloseButton"));
    m_game->Step(30);

    // A party: its preview's sponsor coins are paid when it opens.
    ASSERT_TRUE(player.Tap("PartyButton"));
    ASSERT_TRUE(player.WaitFor(EduState::Party));
    const int sponsors =
        HubPlayer::NumberIn(player.HubText("MainLayer/MainPartyLayer/PreviewPanel/Coin/Label"));
    const int party = Store().GetPartyData()->GetPartyNumber() + 1;
    ASSERT_TRUE(player.Tap("PartyOpenButton"));
    coins += sponsors;
    popularity += Balance().StartPartyAddPopularity(party);
    for (int i = 0;
         i < 60 * 60 && GameContext::Current().Get<EduStateManager>().PartyState != PartyState::Result; ++i) {
        m_game->Step();
    }
    ASSERT_EQ(GameContext::Current().Get<EduStateManager>().PartyState, PartyState::Result);
    m_game->Step(30);
    ASSERT_TRUE(player.Tap("PartyCloseButton"));
    ASSERT_TRUE(player.WaitFor(EduState::Level0));

    EXPECT_EQ(Coins(), coins) << "the coins are the sum of what the screens showed";
    EXPECT_EQ(Popularity(), popularity) << "the popularity is the sum of what the actions give";
    const Held held = Held::Now(animal);
    Boot();
    EXPECT_TRUE(Held::Now(animal) == held) << "a restart shows the same";
}

} // namespace
