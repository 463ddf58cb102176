// The mission lists and the end-of-run screens on the booted game: rows that follow the
// active missions, the change button's price test, the score card that grows with the
// missions it lists, the characters found, the scored missions' coins under the doubling
// and a failed relive ad, the amounts of the double-up, special-box and first-score
// screens, and what the offers' buttons ask for when a finger taps them.
#include "ShippedLayers.h"
#include "data/CharacterData.h"
#include "data/DataBalance.h"
#include "data/DataManager.h"
#include "data/MissionData.h"
#include "data/RecordData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/PrefStore.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/PartBinder.h"
#include "engine/widgets/Sprite.h"
#include "frame/Util.h"
#include "frame/bus/NotificationCenter.h"
#include "frame/context/GameContext.h"
#include "frame/types/AdPoint.h"
#include "run/state/RunStateManager.h"
#include "services/AdManager.h"
#include "services/LocalizationManager.h"
#include "support/GameHarness.h"
#include "support/Must.h"
#include "support/ScreenTaps.h"
#include "support/TempDir.h"
#include "ui/DoubleupLayer.h"
#include "ui/FirstScoreUiLayer.h"
#include "ui/MissionScoreItem.h"
#include "ui/OpenBoxUiLayer.h"
#include "ui/ScoreUiLayer.h"
#include "ui/StartShowMissionLayer.h"
#include "ui/UiManager.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// The shipped start list's first mission and a mission that counts over many runs.
constexpr int QuickMission = 0;
constexpr int WholeTimeMission = 41;

// Boots a whole game per test on its own temporary data folder. Tests change the missions, records
// or run state through the accessors, show a screen, step the game so the screen refreshes, and
// then read labels, sprites and positions by their path under the screen's root.
class ScoreScreens : public ::testing::Test {
protected:
    // Boot runs inside the initialiser of m_game, so the preferences are on disk before the
    // harness is built. An empty list writes no mission preference, which leaves the game on its
    // own start list.
    explicit ScoreScreens(const std::string& activeMissions = "") : m_game(Boot(activeMissions)) {
        m_game.FinishStartUp();
    }

    GameHarness::Options Boot(const std::string& activeMissions) {
        // The store is local, so it is closed when Boot returns and before the game starts on the
        // same folder.
        engine::PrefStore store(m_data.Path() / "prefs.db");
        store.SetInt("HasFinishTutorial", 1);
        if (!activeMissions.empty()) {
            store.SetString("ActivityMissionList", activeMissions);
        }
        return {.DataDir = m_data.Path()};
    }

    static UiManager& Ui() { return *UiManager::Instance(); }
    static MissionData& Missions() { return *DataManager::Instance()->GetMissionData(); }
    static RecordData& Records() { return *DataManager::Instance()->GetRecordData(); }
    static RunStateManager& Run() { return RunStateManager::Current(); }
    // Expected texts come from the current language's bank, so the tests hold no wording of their
    // own and survive a change of text.
    static const std::string& Describe(int id) {
        return LocalizationManager::Instance()->CurTextBank().GetTaskDescribe(id);
    }
    // The cast is unchecked: Must catches a screen that is absent, not a Layer argument that does
    // not match the type. Callers have to name the class that belongs to the UiLayerType they
    // pass.
    template <class Layer = UiLayer>
    static Layer& LayerOf(UiLayerType type) {
        return Must(static_cast<Layer*>(Ui().GetLayer(type)),
                    "the screen " + std::to_string(static_cast<int>(type)));
    }
    static engine::GameObject* Root(UiLayerType type) { return LayerOf(type).GetGameObject(); }
    // The object at `path` under `root`; a missing one ends the test there.
    static engine::GameObject& Part(engine::GameObject* root, const std::string& path) {
        // The inner Must covers a null root and the outer one a path that finds nothing, so the
        // failure message tells the two apart.
        return Must(Must(root, "the root of " + path).FindChild(path), path);
    }
    template <class Component>
    static Component& PartOf(engine::GameObject* root, const std::string& path) {
        return Must(Part(root, path).GetComponent<Component>(), "the component on " + path);
    }
    static const std::string& TextOf(engine::GameObject* root, const std::string& path) {
        return PartOf<engine::Label>(root, path).Text();
    }

    // Missions 0 and 2 of the start list reach their goals and are scored at the run end.
    void ScoreTwoMissions() {
        // The order matters: the records have to reach the goals first, then the active missions
        // take their new state from them, and only then can the finished ones be collected as
        // scored. Calling UpdateScoreMission earlier would find nothing finished.
        Records().AddValue(RecordDataType::GlobalDistance, 300);
        Records().AddValue(RecordDataType::GlobalSaveCharacterNum, 3);
        Missions().UpdateActivityMissionState();
        Missions().UpdateScoreMission();
        // Callers rely on exactly two scored missions for their row and card figures. ASSERT_EQ
        // returns without a value when it fails, so this helper has to stay void.
        ASSERT_EQ(Missions().GetScoreMissionNumber(), 2);
    }

    // Declared before m_game on purpose: members are built in this order and destroyed in reverse,
    // so the folder exists when Boot writes to it and outlives the game that uses it.
    TempDir m_data;
    GameHarness m_game;
};

class OneActiveMission : public ScoreScreens {
protected:
    // A list of one id, here "0", fills only the first slot and leaves the other two rows of a
    // mission list without a mission.
    OneActiveMission() : ScoreScreens(std::to_string(QuickMission)) {}
};

TEST_F(OneActiveMission, RowsPastTheActiveMissionsAreHidden) {
    Ui().ShowLayer(UiLayerType::StartShowMissionLayer);
    m_game.Step();
    auto* preview = &LayerOf<StartShowMissionLayer>(UiLayerType::StartShowMissionLayer);
    // The list keeps its three rows whatever the number of active missions; spare rows are hidden,
    // not removed. The row's own flag and the object's active state are both checked, since either
    // could change without the other.
    ASSERT_EQ(preview->Missions()->ItemCount(), 3);
    EXPECT_TRUE(preview->Missions()->Item(0).IsShow());
    EXPECT_FALSE(preview->Missions()->Item(1).IsShow());
    EXPECT_FALSE(preview->Missions()->Item(2).IsShow());
    engine::GameObject* list = &Part(Root(UiLayerType::StartShowMissionLayer), "MissionList");
    EXPECT_TRUE(Part(list, "MissionItem0").ActiveSelf());
    EXPECT_FALSE(Part(list, "MissionItem1").ActiveSelf());
    EXPECT_FALSE(Part(list, "MissionItem2").ActiveSelf());
    EXPECT_EQ(TextOf(list, "MissionItem0/DescribeLabel2"), Describe(QuickMission));
}

// The screen is already open when the mission changes, so this covers the refresh on each frame
// and not just the texts set on showing.
TEST_F(ScoreScreens, AChangedMissionIsRetextedTheNextFrame) {
    Ui().ShowLayer(UiLayerType::StartShowMissionLayer);
    m_game.Step();
    engine::GameObject* list = &Part(Root(UiLayerType::StartShowMissionLayer), "MissionList");
    ASSERT_EQ(TextOf(list, "MissionItem1/DescribeLabel2"),
              Describe(Missions().GetActivityMissionElementId(1)));
    Missions().ReplaceActivityNextMission(1);
    const int replaced = Missions().GetActivityMissionElementId(1);
    m_game.Step();
    auto* preview = &LayerOf<StartShowMissionLayer>(UiLayerType::StartShowMissionLayer);
    EXPECT_EQ(preview->Missions()->Item(1).MissionId(), replaced);
    // The replacement is drawn at random, so it may be of either kind. A mission with progress
    // writes into DescribeLabel1 and a plain one into DescribeLabel2; the row itself says which
    // label to read.
    const bool progress = preview->Missions()->Item(1).IsShowGoalLabel();
    const std::string& text =
        TextOf(list, progress ? "MissionItem1/DescribeLabel1" : "MissionItem1/DescribeLabel2");
    // Only the start is compared, because a mission with progress adds a second line with its
    // count and goal after the description.
    EXPECT_EQ(text.substr(0, Describe(replaced).size()), Describe(replaced));
}

TEST_F(OneActiveMission, AWholeTimeMissionShowsItsProgressAndFollowsIt) {
    // Each change draws at random from the missions never shown; a hundred draws for each
    // mission of the list bring it up unless it is not in the pool at all.
    const int draws = 100 * MissionData::RestoredMissionCount;
    // Slot 0 is redrawn until it holds the wanted mission. The assertion sits inside the loop so
    // that a mission that cannot be drawn fails the test instead of hanging it.
    for (int drawn = 0; Missions().GetActivityMissionElementId(0) != WholeTimeMission; ++drawn) {
        ASSERT_LT(drawn, draws) << "mission " << WholeTimeMission << " never came up in the first slot in "
                                << draws << " changes";
        Missions().ReplaceActivityNextMission(0);
    }
    Ui().ShowLayer(UiLayerType::StartShowMissionLayer);
    m_game.Step();
    engine::GameObject* row = &Part(Root(UiLayerType::StartShowMissionLayer), "MissionList/MissionItem0");
    const MissionElementData& mission = *Missions().GetMissionElementData(WholeTimeMission);
    const std::string goal = " / " + std::to_string(mission.GetGoal());
    EXPECT_TRUE(Part(row, "DescribeLabel1").ActiveSelf());
    EXPECT_FALSE(Part(row, "DescribeLabel2").ActiveSelf());
    // The progress label holds the description, a line break, the count so far and the goal: with
    // a goal of 500 the second line reads "0 / 500". The count is 0 because nothing has been
    // played on this fresh data folder.
    EXPECT_EQ(TextOf(row, "DescribeLabel1"), Describe(WholeTimeMission) + "\n0" + goal);
}

// Pins the comparison as inclusive: with a price of 100, 99 coins leave the button disabled while
// 100 and 101 enable it.
TEST_F(ScoreScreens, TheChangeButtonIsEnabledFromExactlyThePrice) {
    const int price = DataBalance::Instance()->Config.MissionChangePrice;
    ASSERT_GT(price, 0);
    Ui().ShowLayer(UiLayerType::StartShowMissionLayer);
    const engine::Button* button = &PartOf<engine::Button>(Root(UiLayerType::StartShowMissionLayer),
                                                           "MissionList/MissionItem0/MissionChangeButton");
    struct Case {
        int Coins;
        bool Enabled;
    };
    // The screen stays open through all the cases, so the last one, 0 coins after price + 1, also
    // shows that an enabled button is disabled again.
    for (const Case c : {Case{price - 1, false}, Case{price, true}, Case{price + 1, true}, Case{0, false}}) {
        SCOPED_TRACE(c.Coins);
        Records().SetGlobalCoinNum(c.Coins);
        // The button follows the coins only when the screen updates, so each new amount needs a
        // frame before it is read.
        m_game.Step();
        EXPECT_EQ(button->IsEnabled(), c.Enabled);
    }
}

TEST_F(ScoreScreens, TheScoreCardGrowsWithTheMissionsItLists) {
    ScoreTwoMissions();
    engine::GameObject* root = Root(UiLayerType::ScoreLayer);
    // Reads the position afresh on each call. The three values below are taken before the screen
    // is shown and serve as the resting layout from which the shifts are measured.
    const auto y = [root](const char* path) { return Part(root, path).GetTransform().LocalPosition().y; };
    const float distance = y("Distance");
    const float active = y("ActiveMissions");
    const float replay = y("ReplayButton");
    Ui().ShowLayer(UiLayerType::ScoreLayer);
    m_game.Step();
    EXPECT_EQ(Missions().GetShowMissionNumber(), 5);
    EXPECT_FLOAT_EQ(PartOf<engine::Sprite>(root, "Card").Size().y, 1142.0f);
    EXPECT_FLOAT_EQ(y("Distance") - distance, 350.0f) << "group 0, added";
    // The operands are swapped against the line above because this button moves the other way:
    // Distance rises by 350 while the button sinks by 350, so the card opens at both ends.
    EXPECT_FLOAT_EQ(replay - y("ReplayButton"), 350.0f) << "group 0, taken away";
    EXPECT_FLOAT_EQ(y("ActiveMissions") - active, 490.0f) << "group 1";
    auto* score = &LayerOf<ScoreUiLayer>(UiLayerType::ScoreLayer);
    // Scored missions are listed from the last slot back, so mission 2 comes before mission 0. The
    // third row has no mission left and must be hidden.
    EXPECT_EQ(score->ScoredMissions()->Item(0).MissionId(), 2) << "the later slot first";
    EXPECT_EQ(score->ScoredMissions()->Item(1).MissionId(), QuickMission);
    EXPECT_FALSE(score->ScoredMissions()->Item(2).IsShow());
    EXPECT_EQ(TextOf(root, "ScoredMissions/MissionScoreItem1/MissionDescribeLabel"), Describe(QuickMission));
}

// One more character is saved than there are places. The places must fill in the order of saving,
// so the sixth id, 350, gets none.
TEST_F(ScoreScreens, SixCharactersFoundShowTheFirstFive) {
    const int found[] = {10, 11, 20, 21, 30, 350};
    for (const int id : found) {
        Run().Character->SaveCharacter(id);
    }
    Ui().ShowLayer(UiLayerType::ScoreLayer);
    m_game.Step();
    auto* score = &LayerOf<ScoreUiLayer>(UiLayerType::ScoreLayer);
    engine::GameObject* places = &Part(Root(UiLayerType::ScoreLayer), "NewCharacters");
    for (int i = 0; i < ScoreNewCharacterPanel::ElementCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(score->NewCharacters()->Element(i).ShowCharacterId(), found[i]);
        const std::string place = "Character" + std::to_string(i);
        EXPECT_EQ(TextOf(places, place + "/Name"),
                  LocalizationManager::Instance()->CurTextBank().GetCharacterName(found[i]));
        const engine::Sprite* head = &PartOf<engine::Sprite>(places, place + "/Head");
        EXPECT_EQ(head->SpriteName(),
                  Util::GetCharacterHeadName(
                      DataManager::Instance()->GetCharacterData()->GetCharacterType(found[i])));
        // White is the neutral tint, so the head shows in its own colours; an empty place is
        // tinted black instead.
        EXPECT_EQ(head->Color(), glm::vec4(1.0f));
    }
}

TEST_F(ScoreScreens, FewerCharactersFoundLeaveBlackPlacesWithoutNames) {
    Run().Character->SaveCharacter(10);
    Ui().ShowLayer(UiLayerType::ScoreLayer);
    m_game.Step();
    engine::GameObject* places = &Part(Root(UiLayerType::ScoreLayer), "NewCharacters");
    EXPECT_EQ(PartOf<engine::Sprite>(places, "Character0/Head").Color(), glm::vec4(1.0f));
    // With one character found, place 1 is the first empty place and place 4 the last, which
    // covers both ends of the empty range.
    for (const char* place : {"Character1", "Character4"}) {
        SCOPED_TRACE(place);
        EXPECT_EQ(PartOf<engine::Sprite>(places, std::string(place) + "/Head").Color(),
                  glm::vec4(0, 0, 0, 1));
        EXPECT_EQ(TextOf(places, std::string(place) + "/Name"), "");
    }
}

// Each case builds a fresh row over a copy of the shipped one, as the screen does.
TEST_F(ScoreScreens, AScoredMissionPaysDoubleTwiceMoreWithTheDoublingAndNothingAfterAFailedReliveAd) {
    // Factor is what the mission's base reward is multiplied by on the row.
    struct Case {
        bool TwiceScore;
        bool WatchMustReliveAd;
        int Factor;
    };
    // Doubling alone turns 2 into 4, but a false WatchMustReliveAd wins over it and gives 0. For a
    // base reward of 50 the four rows read +100, +200, +0 and +0.
    const Case cases[] = {{false, true, 2}, {true, true, 4}, {false, false, 0}, {true, false, 0}};
    const int achieve = Missions().GetMissionAchieve(QuickMission);
    // A reward of 0 would make all four cases read "+0" and prove nothing.
    ASSERT_GT(achieve, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Factor);
        Run().Game->TwiceScore = c.TwiceScore;
        Run().Game->WatchMustReliveAd = c.WatchMustReliveAd;
        engine::GameObject* copy = engine::SceneBuilder::Instantiate(
            m_game.World(), uitest::ShippedLayerTree("ScoreLayer"), "AppLoaddingScene",
            Root(UiLayerType::ScoreLayer)->GetTransform().Parent());
        m_game.Step();
        const engine::PartBinder parts(&Part(copy, "ScoredMissions/MissionScoreItem0"), "score row");
        MissionScoreItem row(parts);
        parts.Check();
        row.Update(QuickMission);
        EXPECT_EQ(TextOf(copy, "ScoredMissions/MissionScoreItem0/MissionAddIconLabel"),
                  "+" + std::to_string(achieve * c.Factor));
        // The row carries the amount twice, once plainly and once inside its AddEffect part, and
        // the two must agree.
        EXPECT_EQ(TextOf(copy, "ScoredMissions/MissionScoreItem0/AddEffect/MissionAddIconLabel"),
                  "+" + std::to_string(achieve * c.Factor));
    }
}

TEST_F(ScoreScreens, TheScoreScreenStillHidesAfterItsTweensAreReset) {
    engine::GameObject* root = Root(UiLayerType::ScoreLayer);
    Ui().ShowLayer(UiLayerType::ScoreLayer);
    // Sixty frames let the opening animation finish, so the hide below starts from a settled
    // screen.
    m_game.Step(60);
    Ui().HideLayer(UiLayerType::ScoreLayer);
    m_game.Step();
    // Hiding is not immediate: the root stays active one frame later and goes inactive only once
    // the closing animation has run.
    EXPECT_TRUE(root->ActiveSelf()) << "the hide plays first";
    m_game.Step(60);
    EXPECT_FALSE(root->ActiveSelf());
    // Showing the same screen again proves that the finished hide left its animations able to play
    // a second time.
    Ui().ShowLayer(UiLayerType::ScoreLayer);
    m_game.Step(60);
    EXPECT_TRUE(root->ActiveSelf());
    EXPECT_TRUE(LayerOf(UiLayerType::ScoreLayer).IsShow());
}

TEST_F(ScoreScreens, TheDoubleUpOfferShowsTwiceTheScoredMissionsCoins) {
    ScoreTwoMissions();
    Ui().ShowLayer(UiLayerType::DoubleupLayer);
    m_game.Step();
    const int all = Missions().GetAllScoreAchieve();
    ASSERT_GT(all, 0);
    // If the scored missions are worth 150 together, the offer must read +300. The check above
    // keeps the sum from being 0, where doubling would not show.
    EXPECT_EQ(TextOf(Root(UiLayerType::DoubleupLayer), "Amount"), "+" + std::to_string(all * 2));
}

TEST_F(ScoreScreens, TheSpecialBoxShowsTheAmountsItWillPay) {
    Ui().ShowLayer(UiLayerType::OpenBoxLayer);
    m_game.Step();
    const DataBalance& balance = *DataBalance::Instance();
    engine::GameObject* root = Root(UiLayerType::OpenBoxLayer);
    EXPECT_GT(balance.GetLastSpecialBoxItem(1), 0);
    // Item 1 holds the coins and item 2 the popularity. Both are read after the screen has been
    // shown, so the expectation uses the amounts the balance holds at that point.
    EXPECT_EQ(TextOf(root, "CoinItem/Amount"), "+" + std::to_string(balance.GetLastSpecialBoxItem(1)));
    EXPECT_EQ(TextOf(root, "PopularityItem/Amount"), "+" + std::to_string(balance.GetLastSpecialBoxItem(2)));
}

TEST_F(ScoreScreens, TheFirstScoreShowsTheFirstFriendAndTheTutorialReward) {
    Ui().ShowLayer(UiLayerType::FirstScoreLayer);
    m_game.Step();
    // The expected reward and friend come from the balance settings, so retuning them does not
    // break the test.
    const BalanceConfig& balance = DataBalance::Instance()->Config;
    engine::GameObject* root = Root(UiLayerType::FirstScoreLayer);
    EXPECT_EQ(TextOf(root, "Reward"), "+" + std::to_string(balance.FinishTutorialAchieve));
    EXPECT_EQ(TextOf(root, "Character/Name"),
              LocalizationManager::Instance()->CurTextBank().GetCharacterName(balance.FirstFindCharacter));
}

// A finger on an offer's buttons asks for the offer's own ad, or answers it as a refusal.
TEST_F(ScoreScreens, TheOfferButtonsTappedAskForTheirAdOrRefuseIt) {
    // Records what the buttons send over the bus. The handlers below keep a pointer to this
    // object, so it must outlive their registration.
    struct Heard {
        std::vector<int> Ads;
        int Refusals = 0;
        void OnWatchAd(ButtonClickEventArgs& e) { Ads.push_back(e.State); }
        void OnRefusal() { ++Refusals; }
    };
    struct Case {
        UiLayerType Offer;
        const char* Button;
        std::vector<int> Ads;
        MessageType Refusal;
        bool Refused;
    };
    // Each offer appears twice, once for its accepting button and once for its skip button.
    // Accepting must request exactly one ad and send no refusal; skipping must send one refusal
    // and request no ad.
    const Case cases[] = {
        {UiLayerType::DoubleupLayer,
         "TwiceIconButton",
         {static_cast<int>(AdPoint::Doubleup)},
         MessageType::WatchScoreTwiceCoinAdFail,
         false},
        {UiLayerType::DoubleupLayer, "WatchAdSkipButton", {}, MessageType::WatchScoreTwiceCoinAdFail, true},
        {UiLayerType::OpenBoxLayer,
         "WatchAdButton",
         {static_cast<int>(AdPoint::SpecialBox)},
         MessageType::WatchSpecialBoxAdFail,
         false},
        {UiLayerType::OpenBoxLayer, "OpenSpecialBoxSkipButton", {}, MessageType::WatchSpecialBoxAdFail, true},
    };
    INotificationCenter& bus = GameContext::Current().Bus();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Button);
        Heard heard;
        const EventHandler watch = EventHandler::Of<MessageType::WatchAd, &Heard::OnWatchAd>(&heard);
        const EventHandler refusal = EventHandler::Of<&Heard::OnRefusal>(&heard);
        bus.AddEventHandler(MessageType::WatchAd, watch);
        bus.AddEventHandler(c.Refusal, refusal);
        Ui().ShowLayer(c.Offer);
        EXPECT_TRUE(TapButtonWhenShown(m_game.Engine(), c.Button));
        // Comparing the whole list checks the number of requests as well as the ad point, so a tap
        // that fired twice would fail.
        EXPECT_EQ(heard.Ads, c.Ads);
        EXPECT_EQ(heard.Refusals, c.Refused ? 1 : 0);
        // Both handlers come off before heard leaves scope at the end of the loop body; otherwise
        // the bus would be left with pointers to a dead object when the next case sends its
        // messages.
        bus.RemoveEventHandler(MessageType::WatchAd, watch);
        bus.RemoveEventHandler(c.Refusal, refusal);
        Ui().HideLayer(c.Offer);
        // Lets the closing animation end before the next case, which may show the same offer
        // again.
        m_game.Step(60);
    }
}

TEST_F(ScoreScreens, TheScoreScreensShareButtonAsksToShareTheScore) {
    struct Heard {
        int Shares = 0;
        void OnShare() { ++Shares; }
    } heard;
    INotificationCenter& bus = GameContext::Current().Bus();
    const EventHandler share = EventHandler::Of<&Heard::OnShare>(&heard);
    bus.AddEventHandler(MessageType::ShareGame, share);
    Ui().ShowLayer(UiLayerType::ScoreLayer);
    EXPECT_TRUE(TapButtonWhenShown(m_game.Engine(), "ShareButton"));
    EXPECT_EQ(heard.Shares, 1);
    // The handler points at a local, so it has to be removed before the test returns and the game
    // shuts down.
    bus.RemoveEventHandler(MessageType::ShareGame, share);
}

// While an ad plays, its dim screen lies over the offer: a second tap cannot answer it.
TEST_F(ScoreScreens, WhileAnAdPlaysItsDimTakesEveryTap) {
    Ui().ShowLayer(UiLayerType::DoubleupLayer);
    // The offer needs some frames before its button can be tapped. The limit of 120 keeps a button
    // that never appears from looping forever, and the assertion after the loop reports it.
    for (int frame = 0; frame < 120 && !ButtonPoint(m_game.Engine(), "WatchAdSkipButton"); ++frame) {
        m_game.Step();
    }
    ASSERT_TRUE(ButtonPoint(m_game.Engine(), "WatchAdSkipButton"));
    // The ad is started directly, not by a tap, so the offer is still open and unanswered
    // underneath.
    AdManager::WatchAd(AdPoint::Doubleup);
    m_game.Step();
    EXPECT_FALSE(ButtonPoint(m_game.Engine(), "WatchAdSkipButton"));
    EXPECT_FALSE(ButtonPoint(m_game.Engine(), "TwiceIconButton"));
    // Waits for the ad to end by itself, for 300 frames at most. The extra step afterwards gives
    // the dim screen a frame to go away before the button is looked for again.
    for (int frame = 0; frame < 300 && AdManager::PlayAd(); ++frame) {
        m_game.Step();
    }
    m_game.Step();
    EXPECT_TRUE(ButtonPoint(m_game.Engine(), "WatchAdSkipButton")) << "the ad is over";
}

} // namespace
