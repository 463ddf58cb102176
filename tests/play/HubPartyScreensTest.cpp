// The party view's screens on the shipped hub: a tap on the party button while a party is
// due opens its preview (the coming party's number, its sponsors and coins, the parties held
// out of twenty), a tap on the open button starts the race and its end shows the result with
// the finishers and the time to the next party; the result turns to the preview in the
// frame the next party is due. The panels of each party state as a table, the bet's three
// outcomes, the outcome's five seconds on the game clock and the sponsor card's height by the
// open ranks, for the states the party reaches only through its bet.
#include "data/PartyData.h"
#include "data/PopularityData.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "frame/types/PartyState.h"
#include "game/flow/ShippedHub.h"
#include "support/Must.h"
#include "support/ScreenTaps.h"
#include "ui/MainPartyAdPanel.h"
#include "ui/MainPartyLayer.h"
#include "ui/UiManager.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <string>

namespace {

// Drives the booted hub by taps on its party button and open button, or by writing the party state
// straight into the hub, and then reads what the screen shows. Either way the panels follow only
// while frames are stepped, so a check on the screen comes after a Step. Expected texts and sizes
// come partly from fixed strings and partly from the same party data the screen reads. The
// fixture's helpers find parts by path below the party layer, and the bet, sponsor and counter
// tests build on its opening of the view.
constexpr const char* PartyLayer = "MainPartyLayer/";

class HubPartyScreens : public hubtest::HubTest {
protected:
    static PartyData& Party() { return *Store().GetPartyData(); }
    // Looks the part up by path at the time of the call, below the main layer's root, so a caller
    // names only what follows the party layer, such as "AdPanel/Bg".
    static const engine::GameObject& Part(const std::string& path) {
        const engine::GameObject* root =
            UiManager::Instance()->GetLayer(UiLayerType::MainLayer)->GetGameObject();
        return Must(root->FindChild(PartyLayer + path), path);
    }
    static const std::string& Text(const std::string& path) {
        return Must(Part(path).GetComponent<engine::Label>(), path).Text();
    }
    // Which of the five panels stand at full size.
    static std::array<bool, 5> PanelsShown() {
        // This order gives the five flags their meaning: the expected arrays in the tests are
        // written by position, so moving a name here means changing them too.
        static constexpr std::array<const char*, 5> Names = {"PreviewPanel", "AdPanel", "GuessPanel",
                                                             "ResultPanel", "ScorePanel"};
        std::array<bool, 5> shown{};
        for (std::size_t i = 0; i < Names.size(); ++i) {
            // Scale is read, not the active flag, so a panel still growing or shrinking at 0.5
            // counts as not shown. Callers must step enough frames for the change to finish.
            shown[i] = Part(Names[i]).GetTransform().LocalScale().x > 0.99f;
        }
        return shown;
    }
    void OpenPartyView() {
        ASSERT_TRUE(TapButtonWhenShown(m_game.Engine(), "PartyButton"));
        ASSERT_EQ(Hub().State, EduState::Party);
        // The state has already changed by now; these frames are for the panel to reach full size
        // before a test reads it.
        Step(30);
    }
};

TEST_F(HubPartyScreens, ADuePartyIsPreviewedOpenedRacedAndItsResultCountsDownToTheNext) {
    ASSERT_TRUE(Party().CanRunParty()) << "the first party is due";
    OpenPartyView();
    ASSERT_EQ(Hub().PartyState, PartyState::Preview);
    EXPECT_EQ(PanelsShown(), (std::array<bool, 5>{true, false, false, false, false}));
    EXPECT_EQ(Text("PreviewPanel/Title"), "Island Party #1");
    EXPECT_EQ(Text("PreviewPanel/Counter/Label"), "1 / 20");
    const int level = Store().GetPopularityData()->PopularityLevel();
    // The sum is asked of the data at the current popularity level, so a change of the sponsors'
    // coins needs no change here.
    EXPECT_EQ(Text("PreviewPanel/Coin/Label"), "+" + std::to_string(Party().GetAllAdAchieve(level)));

    ASSERT_TRUE(TapButtonWhenShown(m_game.Engine(), "PartyOpenButton"));
    EXPECT_EQ(Hub().PartyState, PartyState::Run);
    ASSERT_TRUE(StepUntil([] { return Hub().PartyState == PartyState::Result; }, 60 * 60))
        << "the race never ended";
    Step(30);
    EXPECT_EQ(PanelsShown(), (std::array<bool, 5>{false, false, false, true, false}));
    for (int place = 0; place < 3; ++place) {
        const std::string row = "ResultPanel/Place" + std::to_string(place);
        EXPECT_FALSE(Text(row + "/Name").empty()) << row;
        EXPECT_FALSE(Part(row + "/BuyButton").GetComponent<engine::Button>()->IsEnabled()) << "never pressed";
    }
    EXPECT_FALSE(Text("ResultPanel/CountDown").empty());

    // The two advances add up to exactly the time left: with 10 ticks to go, 9 pass here and 1
    // below. The step between must not move this clock itself, or the first check would already be
    // past the due moment.
    m_game.Clock().Advance(Party().GetPartyLastTime() - 1);
    Step();
    EXPECT_EQ(Hub().PartyState, PartyState::Result) << "a tick before the next party";
    m_game.Clock().Advance(1);
    Step();
    EXPECT_EQ(Hub().PartyState, PartyState::Preview) << "the frame the next party is due";
    Step(30);
    EXPECT_EQ(Text("PreviewPanel/Title"), "Island Party #2");
    EXPECT_EQ(Text("PreviewPanel/Counter/Label"), "2 / 20");
}

TEST_F(HubPartyScreens, EachPartyStateShowsItsOnePanel) {
    struct Row {
        PartyState State;
        std::array<bool, 5> Shown;
    };
    const Row rows[] = {
        {PartyState::Preview, {true, false, false, false, false}},
        {PartyState::Prepare, {false, true, false, false, false}},
        {PartyState::Guess, {false, false, true, false, false}},
        {PartyState::Run, {false, false, false, false, false}},
        {PartyState::Result, {false, false, false, true, false}},
        {PartyState::Score, {false, false, false, false, true}},
        {PartyState::Closed, {false, false, false, false, false}},
    };
    // With the party opened the next one is not due, so the result stays.
    OpenPartyView();
    ASSERT_TRUE(TapButtonWhenShown(m_game.Engine(), "PartyOpenButton"));
    for (const Row& row : rows) {
        Hub().PartyState = row.State;
        // Each row starts from the panel the row before it left, so these frames must cover both
        // the old panel's leaving and the new one's arrival; the whole array is compared.
        Step(20);
        EXPECT_EQ(PanelsShown(), row.Shown) << static_cast<int>(row.State);
        // Checks only whether the state has a panel, not which one. For Run the row holds no true,
        // find returns the end, and PanelOf must be empty.
        EXPECT_EQ(MainPartyLayer::PanelOf(row.State).has_value(),
                  std::find(row.Shown.begin(), row.Shown.end(), true) != row.Shown.end());
    }
}

// Right and CanWinCharacter set up the bet; AnimalPrize, CoinPrize and Says are what the panel
// must then show.
struct Outcome {
    const char* Name;
    bool Right;
    bool CanWinCharacter;
    bool AnimalPrize;
    bool CoinPrize;
    const char* Says;
};

class HubPartyOutcome : public HubPartyScreens, public ::testing::WithParamInterface<Outcome> {};

TEST_P(HubPartyOutcome, TheOutcomeShowsItsPrizeAndTurnsToTheResultFiveSecondsLater) {
    const Outcome& c = GetParam();
    OpenPartyView();
    ASSERT_TRUE(TapButtonWhenShown(m_game.Engine(), "PartyOpenButton"));
    Party().CanWinCharacter = c.CanWinCharacter;
    // A wrong bet is the contestant after the winner. The remainder keeps it in range: when the
    // winner is the last one, ContestantCount - 1, the guess wraps to 0. The bet is complete
    // before the state turns to Score, so the panel's first frame already sees it.
    Party().SetGuessOrder(c.Right ? Party().WinOrder : (Party().WinOrder + 1) % PartyData::ContestantCount);
    Hub().PartyState = PartyState::Score;
    Step(20);
    EXPECT_EQ(Part("ScorePanel/AnimalPrize").ActiveSelf(), c.AnimalPrize);
    EXPECT_EQ(Part("ScorePanel/CoinPrize").ActiveSelf(), c.CoinPrize);
    EXPECT_EQ(Text(c.Right ? "ScorePanel/Success" : "ScorePanel/Fail"), c.Says);
    EXPECT_TRUE(Text(c.Right ? "ScorePanel/Fail" : "ScorePanel/Success").empty());
    EXPECT_EQ(Part("ScorePanel/Effect").ActiveSelf(), c.Right) << "the glow lights when it has shown";
    if (c.CoinPrize) {
        EXPECT_EQ(Text("ScorePanel/CoinPrize/Label"), "+" + std::to_string(Party().GetGuessAchieveCoin()));
    }

    // The five seconds run on the game clock, from the frame the panel showed.
    const int frames = 60 * 10;
    // Starts with the 20 frames already stepped in Score, then adds each further frame up to the
    // one that leaves it. At a sixtieth of a second a frame, 20 and 280 more make five seconds.
    // The frame limit ends the loop if the panel never turns.
    float shown = 20.0f * engine::Time::DeltaTime();
    int stepped = 0;
    while (Hub().PartyState == PartyState::Score && stepped < frames) {
        Step();
        shown += engine::Time::DeltaTime();
        ++stepped;
    }
    EXPECT_EQ(Hub().PartyState, PartyState::Result);
    EXPECT_NEAR(shown, MainPartyScoreLayer::AutoShowSeconds, 2.0f * engine::Time::DeltaTime());
}

// The wrong bet keeps CanWinCharacter true, which shows that the animal needs a right guess as
// well. The names become part of the test names, so they must be unique and without spaces.
INSTANTIATE_TEST_SUITE_P(
    Bets, HubPartyOutcome,
    ::testing::Values(Outcome{"RightWithTheWinnerToWin", true, true, true, false, "You guessed right!"},
                      Outcome{"RightForCoins", true, false, false, true, "You guessed right!"},
                      Outcome{"Wrong", false, true, false, false, "Not this time..."}),
    [](const auto& info) { return std::string(info.param.Name); });

// An empty sponsor slot shows no logo; the party's draw fills the slots.
TEST_F(HubPartyScreens, AnEmptySponsorSlotHidesItsLogoUntilAPartyDrawsItsSponsor) {
    OpenPartyView();
    Hub().PartyState = PartyState::Prepare;
    Step(20);
    const auto logo = [&](int rank) {
        return Part("AdPanel/Sponsors/Sponsor" + std::to_string(rank) + "/Icon")
            .GetComponent<engine::Sprite>();
    };
    // A negative id marks an empty slot. The slot must start empty, or the hidden logo below would
    // prove nothing.
    ASSERT_LT(Party().GetAdId(1), 0) << "no party drawn yet";
    EXPECT_FALSE(logo(1)->Enabled());
    Store().ChangeToNextParty();
    Step();
    ASSERT_GE(Party().GetAdId(1), 0);
    EXPECT_TRUE(logo(1)->Enabled());
}

TEST_F(HubPartyScreens, TheSponsorCardGrowsARowForEachOpenRank) {
    OpenPartyView();
    PopularityData& popularity = *Store().GetPopularityData();
    for (int rank = 1; rank <= PartyData::MaxAdRank; ++rank) {
        SCOPED_TRACE(rank);
        const int level = Party().GetAdElementUnlockPopularityLevel(rank);
        // Adds what is missing to the next level's goal: with a goal of 100 and 40 gained, 60. The
        // minimum of 1 keeps popularity rising when nothing is missing, and the guard bounds the
        // loop, with the assertion after it catching a level not reached.
        for (int guard = 0; guard < 1000 && popularity.PopularityLevel() < level; ++guard) {
            popularity.AddPopularity(
                std::max(popularity.NextPopularityLevelGoal() - popularity.NextPopularityLevelCur(), 1));
        }
        ASSERT_GE(popularity.PopularityLevel(), level);
        // The number of open ranks is asked of the data, not taken to be the loop's rank, so ranks
        // that open at the same level are also counted right.
        const int open = Party().GetAdElementUnlockNumber(popularity.PopularityLevel());
        Hub().PartyState = PartyState::Prepare;
        Step(20);
        const float height = Part("AdPanel/Bg").GetComponent<engine::Sprite>()->Size().y;
        EXPECT_EQ(height,
                  static_cast<float>(open) * MainPartyAdPanel::RowHeight + MainPartyAdPanel::BaseHeight);
        for (int row = 1; row <= PartyData::MaxAdRank; ++row) {
            EXPECT_EQ(Part("AdPanel/Sponsors/Sponsor" + std::to_string(row)).ActiveSelf(), row <= open)
                << row;
        }
        // Leaves the sponsor panel so that the next round enters Prepare anew with its higher
        // popularity. Popularity is never reset between rounds, so the ranks open in rising order.
        Hub().PartyState = PartyState::Preview;
        Step(20);
    }
}

TEST_F(HubPartyScreens, ThePartyCounterStopsAtTwentyOfTwenty) {
    for (int i = 0; i < 25; ++i) {
        Store().ChangeToNextParty();
    }
    OpenPartyView();
    // Set by hand so that the preview is read whichever state the view opened in. After 25 parties
    // the coming one is 26: the title goes on counting while the counter is held at 20.
    Hub().PartyState = PartyState::Preview;
    Step(20);
    EXPECT_EQ(Text("PreviewPanel/Counter/Label"), "20 / 20");
    EXPECT_EQ(Text("PreviewPanel/Title"), "Island Party #26");
}

} // namespace
