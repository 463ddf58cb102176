// The rolling coin counter on the real game: it starts at the player's coins, rolls a
// step a frame towards the real value, and a steady screen of labels allocates nothing.
#include "ui/AutoChangeNumberLabel.h"

#include "data/DataManager.h"
#include "data/RecordData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "frame/CustomTimeManager.h"
#include "frame/GlobalLongConst.h"
#include "support/Allocations.h"
#include "support/GameHarness.h"
#include "ui/AutoCreateDynamicLabel.h"
#include "ui/AutoCreateStaticLabel.h"
#include "ui/TimeCountDownLabel.h"
#include "ui/UiDynamicLabel.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

// Boots the game past its start-up so that the player's records and a world for labels exist
// before a test builds its counter.
class RollingNumber : public ::testing::Test {
protected:
    void SetUp() override { game.FinishStartUp(); }
    engine::Label* NewLabel(const std::string& name) {
        return game.World().CreateGameObject(name)->AddComponent<engine::Label>();
    }

    GameHarness game{{.TutorialFinished = true}};
};

// The coins are set before the counter is built, because it takes its first value and text from
// the records at construction.
TEST_F(RollingNumber, StartsAtThePlayersCoins) {
    DataManager::Instance()->GetRecordData()->SetGlobalCoinNum(250);
    engine::Label* label = NewLabel("Coins");
    AutoChangeNumberLabel coins(label, 11);
    EXPECT_EQ(coins.CurNumber(), 250);
    EXPECT_EQ(label->Text(), "250");
}

// One roll from a start value to a target, with the numbers it must show on the way.
struct RollCase {
    int From;
    int To;
    // Values after the first few updates; the test records only as many frames as are listed here.
    std::vector<int> FirstFrames;
    // Updates needed to arrive at the target, the last, shortened one included.
    int Frames;
    // A friend defined in the class is found by argument-dependent lookup, so failures name the
    // roll, such as "0 to 300".
    friend void PrintTo(const RollCase& c, std::ostream* os) { *os << c.From << " to " << c.To; }
};

// RollingNumber already derives from Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class RollingNumberFrames : public RollingNumber, public ::testing::WithParamInterface<RollCase> {};

TEST_P(RollingNumberFrames, EachFrameMovesAThirtiethOfTheGapPlusThreeAndStopsOnTheTarget) {
    const RollCase& c = GetParam();
    engine::Label* label = NewLabel("Coins");
    AutoChangeNumberLabel coins(label, 11);
    coins.FirstInitValue(c.From);
    EXPECT_EQ(label->Text(), std::to_string(c.From));
    std::vector<int> shown;
    int frames = 0;
    // The cap turns a roll that never arrives into a failed frame count instead of an endless
    // loop.
    while (coins.CurNumber() != c.To && frames < 1000) {
        coins.Update(c.To);
        ++frames;
        if (shown.size() < c.FirstFrames.size()) {
            shown.push_back(coins.CurNumber());
            EXPECT_EQ(label->Text(), std::to_string(coins.CurNumber()));
        }
    }
    EXPECT_EQ(shown, c.FirstFrames);
    EXPECT_EQ(frames, c.Frames);
    // One more update on the target must neither overshoot nor change the text. For the 5 to 5
    // roll this is the only update.
    coins.Update(c.To);
    EXPECT_EQ(label->Text(), std::to_string(c.To));
}

// The thirtieth is an integer division: from 0 to 300 the first step is 300 / 30 + 3 = 13, the
// next 287 / 30 + 3 = 12, giving 25. From 9 to 10 the step of 3 is cut short at the target. The
// other cases cover rolling down, a negative target and no gap at all.
INSTANTIATE_TEST_SUITE_P(Rolls, RollingNumberFrames,
                         ::testing::Values(RollCase{0, 10, {3, 6, 9, 10}, 4},
                                           RollCase{10, 0, {7, 4, 1, 0}, 4},
                                           RollCase{0, 300, {13, 25, 37, 48}, 47},
                                           RollCase{1000, -5, {964, 929, 895}, 79}, RollCase{5, 5, {}, 0}));

// A screen's per-frame work: the count-down re-texted with the time left, the coin
// counter fed the real coins.
class ScreenTicker final : public engine::Behaviour {
public:
    // Uses both pointers unchecked, so they must be set before the first step of the game after
    // the component is added.
    void Update() override {
        CountDown->Update(End - CustomTimeManager::GetCurTime());
        Coins->Update(DataManager::Instance()->GetRecordData()->GlobalCoinNum());
    }
    // Not owned: both widgets are locals of the test and have to live as long as the game is being
    // stepped.
    TimeCountDownLabel* CountDown = nullptr;
    AutoChangeNumberLabel* Coins = nullptr;
    // The moment the count-down runs out, in the units of CustomTimeManager::GetCurTime().
    std::int64_t End = 0;
};

TEST_F(RollingNumber, ASteadyScreenOfLabelsAllocatesNothing) {
    engine::Label* caption = NewLabel("Caption");
    caption->GetGameObject()->AddComponent<AutoCreateStaticLabel>()->StaticLabelTextKey = "PartyTime1";
    engine::Label* time = NewLabel("Time");
    auto* creator = time->GetGameObject()->AddComponent<AutoCreateDynamicLabel>();
    // Four words surround three values, so there is one more key here than there are value types
    // below.
    creator->Config.StaticLabelTextKeyArray = {"Null", "Hour", "Minute", "Second"};
    creator->Config.DynamicLabelTextTypeArray = {
        UiDynamicLabelTextType::intText, UiDynamicLabelTextType::intText, UiDynamicLabelTextType::intText};
    creator->Config.CacheLength = 3;
    TimeCountDownLabel countDown(time->GetGameObject());
    AutoChangeNumberLabel coins(NewLabel("Coins"), 11);
    auto* ticker = game.World().CreateGameObject("Ticker")->AddComponent<ScreenTicker>();
    ticker->CountDown = &countDown;
    ticker->Coins = &coins;
    ticker->End = CustomTimeManager::GetCurTime() + 5 * 3600 * GlobalLongConst::TimeTransParaSec;
    // Set after the counter was built, so it still has a gap to roll across during the frames that
    // follow.
    DataManager::Instance()->GetRecordData()->SetGlobalCoinNum(12345);
    // Warm-up: the roll finishes and the one-off work of the first frames is done before
    // allocations are counted. The assertions after it confirm that the screen really is steady.
    game.Step(400);
    ASSERT_EQ(coins.CurNumber(), 12345);
    ASSERT_FALSE(caption->Text().empty());

    EXPECT_EQ(AllocationsDuring([&] {
                  for (int second = 0; second < 60; ++second) {
                      // A second passes before each frame, so the measured frames include changes
                      // of the count-down's text and not just idle updates.
                      game.Clock().Advance(GlobalLongConst::TimeTransParaSec);
                      game.Step();
                  }
              }),
              0);
    // Sixty seconds off five hours leave 4 hours 59 minutes, so the 59 shows that the label
    // followed the clock while nothing was allocated.
    EXPECT_NE(time->Text().find("59"), std::string::npos) << time->Text();
}

} // namespace
