// The party's handlers pressed by their buttons on the real hub: each message is taken only
// in the party stage it belongs to, opening a due party draws it and pays its sponsors
// (never the sponsor advert's share), a bet needs more coins than its price, and the end of
// the race scores the bet against the records.
#include "game/flow/EduPartyActions.h"

#include "data/CharacterData.h"
#include "data/DataBalance.h"
#include "data/PartyData.h"
#include "data/PopularityData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/flow/ShippedHub.h"
#include "hub/PartyIsland.h"
#include "support/Allocations.h"

#include <array>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace hubtest {
namespace {

class EduParty : public HubTest {
protected:
    static PartyData& Party() { return *Store().GetPartyData(); }
    static int Popularity() { return Store().GetPopularityData()->PopularityValue(); }
    static int PopularityLevel() { return Store().GetPopularityData()->PopularityLevel(); }
    static CharacterData& Characters() { return *Store().GetCharacterData(); }

    // The next party is due now.
    void MakeDue() {
        if (const std::int64_t left = Party().GetPartyLastTime(); left > 0) {
            m_game.Clock().Advance(left);
        }
    }

    // Three characters of the city, found or not as asked.
    static std::array<int, 3> CityCharacters(bool found) {
        std::vector<int> picked;
        for (const int id : Characters().GetAllCharacterInTheme(ThemeType::ThemeCity)) {
            if (id != 0 && Characters().IsCharacterFinded(id) == found && picked.size() < 3) {
                picked.push_back(id);
            }
        }
        for (const int id : Characters().GetAllCharacterInTheme(ThemeType::ThemeCity)) {
            if (found && id != 0 && picked.size() < 3 && !Characters().IsCharacterFinded(id)) {
                Characters().FindCharacter(id);
                picked.push_back(id);
            }
        }
        EXPECT_EQ(picked.size(), 3u) << "the city has three characters " << (found ? "found" : "to find");
        picked.resize(3, 0);
        return {picked[0], picked[1], picked[2]};
    }
};

// Every party message in every party stage of the party view: only its own stage takes it.
TEST_F(EduParty, EachPartyMessageActsOnlyInItsOwnStage) {
    struct Message {
        const char* Name;
        std::optional<int> State;
        // The stage that takes it, and where it goes from there; none: every stage.
        std::optional<PartyState> From;
        PartyState To;
        // Taken, it starts a new party.
        bool Draws = false;
    };
    const Message messages[] = {
        {"PartyOpenButton", std::nullopt, PartyState::Preview, PartyState::Run, true},
        {"PartyStartButton", std::nullopt, PartyState::Prepare, PartyState::Guess},
        {"GuessButton", 1, PartyState::Guess, PartyState::Run},
        {"GuessSkipButton", std::nullopt, PartyState::Guess, PartyState::Run},
        {nullptr, std::nullopt, PartyState::Run, PartyState::Result},
        {"PartyCloseButton", std::nullopt, std::nullopt, PartyState::Closed},
    };
    const PartyState stages[] = {PartyState::Closed, PartyState::Preview, PartyState::Prepare,
                                 PartyState::Guess,  PartyState::Run,     PartyState::Score,
                                 PartyState::Result};
    for (const Message& message : messages) {
        for (const PartyState stage : stages) {
            const std::string name = message.Name ? message.Name : "the race's end";
            SCOPED_TRACE(name + " in party state " + std::to_string(static_cast<int>(stage)));
            MakeDue();
            Party().HasGuess = false;
            SetCoins(100000);
            Hub().State = EduState::Party;
            Hub().PartyState = stage;
            const int coins = Coins();
            const int parties = Party().GetPartyNumber();
            if (!message.Name) {
                Post(MessageType::EduPartyRunFinish);
            } else if (message.State) {
                Press(message.Name, *message.State);
            } else {
                Press(message.Name);
            }
            const bool taken = !message.From || *message.From == stage;
            EXPECT_EQ(Hub().PartyState, taken ? message.To : stage);
            EXPECT_EQ(Hub().State,
                      taken && message.To == PartyState::Closed ? EduState::Level0 : EduState::Party);
            EXPECT_EQ(Party().GetPartyNumber(), parties + (taken && message.Draws ? 1 : 0));
            if (!taken) {
                EXPECT_EQ(Coins(), coins) << "nothing paid or charged";
            }
        }
    }
}

TEST_F(EduParty, ClosingOutsideThePartyViewDoesNothing) {
    Hub().State = EduState::Level1;
    Hub().PartyState = PartyState::Closed;
    Press("PartyCloseButton");
    EXPECT_EQ(Hub().State, EduState::Level1);
}

TEST_F(EduParty, ThePartyButtonPreviewsADuePartyAndOtherwiseShowsTheLastResult) {
    for (const bool due : {true, false, true}) {
        if (due) {
            MakeDue();
        } else {
            Store().ChangeToNextParty();
        }
        Hub().State = EduState::Level0;
        Hub().PartyState = PartyState::Closed;
        Press("PartyButton");
        EXPECT_EQ(Hub().State, EduState::Party) << due;
        EXPECT_EQ(Hub().PartyState, due ? PartyState::Preview : PartyState::Result) << due;
    }
}

// Opening draws the party and pays its sponsors once, without the advert's share even when
// the advert was watched just before; the second tap pays nothing.
TEST_F(EduParty, OpeningADuePartyPaysItsSponsorsOnceWithoutTheAdvertsShare) {
    Store().GetPopularityData()->AddPopularity(2000);
    MakeDue();
    Press("PartyButton");
    ASSERT_EQ(Hub().PartyState, PartyState::Preview);
    Post(MessageType::EduWatchSpecialAdSuccess);
    ASSERT_TRUE(Party().HasSpecialAd);
    const int coins = Coins();
    const int popularity = Popularity();
    const int parties = Party().GetPartyNumber();
    const int level = PopularityLevel();

    Press("PartyOpenButton");
    Press("PartyOpenButton");
    EXPECT_EQ(Hub().PartyState, PartyState::Run) << "the race starts at once, without a bet";
    EXPECT_EQ(Party().GetPartyNumber(), parties + 1);
    EXPECT_FALSE(Party().CanRunParty()) << "the next party is counted down from now";
    EXPECT_FALSE(Party().HasSpecialAd);
    EXPECT_FALSE(Party().HasGuess);
    for (int order = 0; order < 3; ++order) {
        EXPECT_TRUE(Characters().IsCharacterListed(Party().GetCharacterId(order))) << order;
    }
    const int sponsors = Party().GetAllAdAchieve(level);
    ASSERT_GT(sponsors, 0) << "the player's sponsors pay something at this popularity";
    EXPECT_EQ(Coins(), coins + sponsors)
        << "the advert's share of " << Party().GetSpecialAdAchieve(level) << " is not paid";
    EXPECT_EQ(Popularity(), popularity + DataBalance::Instance()->StartPartyAddPopularity(parties + 1));
}

// The sponsors' round before a bet pays the advert's share when it was watched, and draws
// nobody new.
TEST_F(EduParty, TheSponsorsRoundPaysTheAdvertsShareWithoutANewDraw) {
    Store().ChangeToNextParty();
    const int parties = Party().GetPartyNumber();
    const int first = Party().GetCharacterId(0);
    for (const bool watched : {false, true}) {
        Post(watched ? MessageType::EduWatchSpecialAdSuccess : MessageType::EduWatchSpecialAdFail);
        Hub().State = EduState::Party;
        Hub().PartyState = PartyState::Prepare;
        const int coins = Coins();
        const int popularity = Popularity();
        Press("PartyStartButton");
        const int level = PopularityLevel();
        const int share = watched ? Party().GetSpecialAdAchieve(level) : 0;
        EXPECT_GE(share, watched ? 100 : 0);
        Party().HasSpecialAd = false;
        EXPECT_EQ(Coins(), coins + Party().GetAllAdAchieve(level) + share) << watched;
        EXPECT_EQ(Popularity(), popularity + DataBalance::Instance()->StartPartyAddPopularity(parties))
            << watched;
        EXPECT_EQ(Hub().PartyState, PartyState::Guess) << watched;
        EXPECT_EQ(Party().GetPartyNumber(), parties) << watched;
        EXPECT_EQ(Party().GetCharacterId(0), first) << watched;
    }
}

// A bet needs more coins than its price and a contestant to bet on.
TEST_F(EduParty, ABetNeedsMoreCoinsThanItsPriceAndAContestant) {
    Store().ChangeToNextParty();
    const int price = Party().GetGuessPrice();
    ASSERT_GT(price, 0);
    struct Case {
        int Coins;
        int Order;
        bool Bets;
    };
    const Case cases[] = {
        {price - 1, 0, false},     {price, 0, false},        {price + 1, 2, true},
        {1000 * price, -1, false}, {1000 * price, 3, false}, {1000 * price, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("coins " + std::to_string(c.Coins) + " on " + std::to_string(c.Order));
        Hub().State = EduState::Party;
        Hub().PartyState = PartyState::Guess;
        Party().HasGuess = false;
        SetCoins(c.Coins);
        Press("GuessButton", c.Order);
        EXPECT_EQ(Coins(), c.Bets ? c.Coins - price : c.Coins);
        EXPECT_EQ(Party().HasGuess, c.Bets);
        EXPECT_EQ(Hub().PartyState, c.Bets ? PartyState::Run : PartyState::Guess);
    }
}

// The race's end against the records: a right bet on characters still to find hands the
// winner over and pays nothing; on found ones it pays the win; a wrong bet is scored, no
// bet shows the result.
TEST_F(EduParty, TheRacesEndScoresTheBet) {
    enum class Bet { Right, Wrong, None };
    struct Case {
        const char* Name;
        bool ToFind;
        Bet Guess;
        PartyState After;
        bool Pays;
        bool WinnerFound;
    };
    const Case cases[] = {
        {"right, winner to find", true, Bet::Right, PartyState::Score, false, true},
        {"wrong, winner to find", true, Bet::Wrong, PartyState::Score, false, false},
        {"no bet, winner to find", true, Bet::None, PartyState::Result, false, false},
        {"right, found winner", false, Bet::Right, PartyState::Score, true, true},
        {"wrong, found winner", false, Bet::Wrong, PartyState::Score, false, true},
    };
    constexpr int WinOrder = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::array<int, 3> ids = CityCharacters(!c.ToFind);
        Party().ChangeToNextParty(ids, c.ToFind);
        Party().WinOrder = WinOrder;
        Hub().State = EduState::Party;
        Hub().PartyState = PartyState::Guess;
        SetCoins(10000);
        if (c.Guess == Bet::None) {
            Press("GuessSkipButton");
        } else {
            Press("GuessButton", c.Guess == Bet::Right ? WinOrder : 2);
        }
        ASSERT_EQ(Hub().PartyState, PartyState::Run);
        const int coins = Coins();
        const int popularity = Popularity();
        Post(MessageType::EduPartyRunFinish);
        Post(MessageType::EduPartyRunFinish);
        EXPECT_EQ(Hub().PartyState, c.After);
        const int win = DataBalance::Instance()->PartyWinAchieve(Party().GetPartyNumber());
        ASSERT_GT(win, 0);
        EXPECT_EQ(Coins(), coins + (c.Pays ? win : 0)) << "paid once";
        EXPECT_EQ(Characters().IsCharacterFinded(ids[WinOrder]), c.WinnerFound);
        if (c.Guess == Bet::Right) {
            EXPECT_GT(Popularity(), popularity) << "finding the winner adds popularity, found before or not";
        } else {
            EXPECT_EQ(Popularity(), popularity);
        }
    }
}

// A whole party on the shipped hub: the party button previews the due party, opening it
// starts the race at once, the race runs to its end, the contestants stand on the podium
// winner first, and the back key leaves the party.
TEST_F(EduParty, ADuePartyOnTheShippedHubRunsItsRaceToTheResultAndTheBackKeyLeaves) {
    MakeDue();
    Press("PartyButton");
    ASSERT_EQ(Hub().PartyState, PartyState::Preview);
    Press("PartyOpenButton");
    ASSERT_EQ(Hub().PartyState, PartyState::Run);
    ASSERT_TRUE(StepUntil([] { return Hub().PartyState != PartyState::Run; }, 1200))
        << "the race never ended";
    EXPECT_EQ(Hub().PartyState, PartyState::Result) << "no bet was made";
    Step();
    const EduManager* hub = m_game.World().FindObjectOfType<EduManager>();
    ASSERT_NE(hub, nullptr);
    ASSERT_NE(hub->Party(), nullptr);
    const engine::GameObject* winner = hub->Party()->Character(Party().WinOrder).Model();
    ASSERT_NE(winner, nullptr) << "the winner's hub model stands on the podium";
    const engine::Transform* podium = winner->GetTransform().Parent();
    ASSERT_NE(podium, nullptr);
    EXPECT_EQ(podium->Parent()->GetChild(0), podium) << "the winner stands on place 0";

    Post(MessageType::OnClickAndroidBackButton);
    EXPECT_EQ(Hub().PartyState, PartyState::Closed);
    EXPECT_EQ(Hub().State, EduState::Level0);
}

TEST_F(EduParty, FramesOfTheRaceAndOfTheResultOnThePodiumAllocateNothing) {
    MakeDue();
    Press("PartyButton");
    Press("PartyOpenButton");
    Step(2);
    EXPECT_EQ(AllocationsDuring([&]() { Step(30); }), 0) << "the race";
    ASSERT_EQ(Hub().PartyState, PartyState::Run);
    ASSERT_TRUE(StepUntil([] { return Hub().PartyState != PartyState::Run; }, 1200))
        << "the race never ended";
    Step(2);
    EXPECT_EQ(AllocationsDuring([&]() { Step(60); }), 0) << "the podium";
}

} // namespace
} // namespace hubtest
