// The main hub screen on the booted game over the shipped hub: how each change of the hub
// view sets the bars and the one panel shown (a change no row names leaves the screen as it
// was), the offer a return from a run draws, the popularity bar's share, slide and level
// label, and the coin counter rolling to the player's coins.
#include "ui/MainUiLayer.h"

#include "data/CharacterData.h"
#include "data/PopularityData.h"
#include "data/ThemeData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/time/Random.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "frame/Util.h"
#include "game/flow/ShippedHub.h"
#include "services/AdManager.h"
#include "services/LocalizationManager.h"
#include "ui/AutoChangeNumberLabel.h"
#include "ui/CoinBurst.h"
#include "ui/EduScreenView.h"
#include "ui/MiddleButtonsGroup.h"
#include "ui/PopularityValueProcess.h"
#include "ui/TutorialPanel.h"
#include "ui/UiManager.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

using S = EduState;
using Top = MainKeepShowLayer::ShowTopType;

// Runs on the booted hub and reaches the screen and the stores through their global instances, so
// the helpers work only while the running test's game exists.
class MainUi : public hubtest::HubTest {
protected:
    static MainUiLayer& Screen() { return UiManager::Instance()->MainUi(); }
    // Throws instead of handing back null, so callers can use the reference at once and a renamed
    // part fails the test with its path. Inactive objects are found too: the coin burst's test
    // fetches its effect while it is switched off.
    static engine::GameObject& Part(const char* path) {
        engine::GameObject* part = Screen().GetGameObject()->FindChild(path);
        if (!part) {
            throw std::runtime_error(std::string("the hub screen has no ") + path);
        }
        return *part;
    }
    // The screen as a new hub entry finds it: hidden, back in LevelPrepare.
    static void Reenter() {
        // Keeps one route or seed from starting on the bars and panel that the one before it left.
        Screen().Show();
        Screen().Hide();
    }
    static PopularityData& Popularity() { return *Store().GetPopularityData(); }
};

// Each route runs from LevelPrepare through the views given; the last change is the one the
// case looks at.
TEST_F(MainUi, EachChangeOfTheHubViewSetsTheBarsAndThePanelOfItsRow) {
    // Route is the input; the other fields are what must show after its last change.
    struct Case {
        std::vector<S> Route;
        Top TopType;
        bool Bottom;
        bool BottomBg;
        MainPanel Shown;
    };
    // A row depends on the pair of views, the one left and the one entered, not just on the view
    // entered. Entering Level0 from Level1 brings the menu back, while entering it from Level2 has
    // no row, so the back button and the character panel stay. A new transition in the screen
    // needs a route here that ends with it.
    const std::vector<Case> cases = {
        {{S::Level0}, Top::ShowMenu, true, false, MainPanel::None},
        {{S::TutorialLevel0}, Top::Hide, false, false, MainPanel::None},
        {{S::Level0, S::Level1}, Top::ShowBack, true, true, MainPanel::ThemeSelect},
        {{S::Level0, S::Level2}, Top::ShowBack, true, true, MainPanel::CharacterSelect},
        {{S::Level0, S::Party}, Top::Hide, false, false, MainPanel::Party},
        {{S::Level0, S::RunStart}, Top::Hide, false, false, MainPanel::None},
        {{S::Level0, S::Level1, S::Level0}, Top::ShowMenu, true, false, MainPanel::None},
        {{S::Level0, S::Level1, S::Level2}, Top::ShowBack, true, true, MainPanel::CharacterSelect},
        {{S::Level0, S::Level1, S::VendingMachine}, Top::ShowBack, false, false, MainPanel::VendingMachine},
        {{S::Level0, S::Level1, S::Party}, Top::Hide, false, false, MainPanel::Party},
        {{S::Level0, S::Level1, S::RunStart}, Top::Hide, false, false, MainPanel::None},
        {{S::Level0, S::Level2, S::Level1}, Top::ShowBack, true, true, MainPanel::ThemeSelect},
        {{S::Level0, S::Level2, S::VendingMachine}, Top::ShowBack, false, false, MainPanel::VendingMachine},
        {{S::Level0, S::Level2, S::RunStart}, Top::Hide, false, false, MainPanel::None},
        {{S::Level0, S::Level1, S::VendingMachine, S::Level1},
         Top::ShowBack,
         true,
         true,
         MainPanel::ThemeSelect},
        {{S::Level0, S::Level2, S::VendingMachine, S::Level2},
         Top::ShowBack,
         true,
         true,
         MainPanel::CharacterSelect},
        {{S::Level0, S::Party, S::Level0}, Top::ShowMenu, true, false, MainPanel::None},
        {{S::TutorialLevel0, S::TutorialLevel1}, Top::Hide, false, false, MainPanel::None},
        {{S::TutorialLevel0, S::TutorialLevel1, S::TutorialLevel2}, Top::Hide, true, false, MainPanel::None},
        {{S::TutorialLevel0, S::TutorialLevel1, S::TutorialLevel2, S::RunStart},
         Top::Hide,
         false,
         false,
         MainPanel::None},
        // Changes no row names: the screen stays as the change before left it.
        {{S::Level0, S::VendingMachine}, Top::ShowMenu, true, false, MainPanel::None},
        {{S::Level0, S::Level2, S::Level0}, Top::ShowBack, true, true, MainPanel::CharacterSelect},
        {{S::Level0, S::RunStart, S::Level0}, Top::Hide, false, false, MainPanel::None},
        {{S::Level0, S::Party, S::Level1}, Top::Hide, false, false, MainPanel::Party},
        {{S::Level1}, Top::Hide, false, false, MainPanel::None},
        {{S::TutorialLevel0, S::Level0}, Top::Hide, false, false, MainPanel::None},
    };
    // None is left out on purpose of the loop below: a case with None then expects the four panels
    // listed to be hidden. A new panel is checked only once it is added here.
    const std::vector<MainPanel> panels = {MainPanel::ThemeSelect, MainPanel::CharacterSelect,
                                           MainPanel::VendingMachine, MainPanel::Party};
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE("route " + std::to_string(i));
        Reenter();
        for (const S state : c.Route) {
            // The views are given straight to the screen with no frame between them, so the hub's
            // own state cannot change the view in the middle of a route.
            Screen().Show(state);
        }
        const MainKeepShowLayer& bars = Screen().KeepShow();
        EXPECT_EQ(bars.TopType(), c.TopType);
        EXPECT_EQ(bars.ShowsBottom(), c.Bottom);
        EXPECT_EQ(bars.ShowsBottomBg(), c.BottomBg);
        for (const MainPanel panel : panels) {
            EXPECT_EQ(Screen().IsPanelShown(panel), panel == c.Shown) << "panel " << static_cast<int>(panel);
        }
        // The current view moves on even when no row matched and the bars and panels stayed as
        // they were.
        EXPECT_EQ(Screen().CurEduState(), c.Route.back());
    }
}

// First checks the borders of the roll's ranges (0 to 29 welfare, 30 to 59 video, 60 to 99
// nothing), then enters the hub with known seeds and compares what appears with the roll that seed
// gives.
TEST_F(MainUi, AReturnFromARunDrawsTheWelfareFloatOrAVideoAdByItsRoll) {
    const std::vector<std::pair<int, MainUiLayer::ReturnOffer>> rolls = {
        {0, MainUiLayer::ReturnOffer::Welfare}, {29, MainUiLayer::ReturnOffer::Welfare},
        {30, MainUiLayer::ReturnOffer::Video},  {59, MainUiLayer::ReturnOffer::Video},
        {60, MainUiLayer::ReturnOffer::None},   {99, MainUiLayer::ReturnOffer::None},
    };
    for (const auto& [roll, offer] : rolls) {
        EXPECT_EQ(MainUiLayer::ReturnOfferOf(roll), offer) << "roll " << roll;
    }
    // Both kinds of ad must be ready, or an offer could fail to appear for a reason other than its
    // roll.
    ASSERT_TRUE(AdManager::HasCacheAd(AdPoint::Welfare));
    ASSERT_TRUE(AdManager::HasCacheAd());
    // The seeds replay the draw: the entry shows the float exactly when its roll asks for it,
    // and only after a run.
    std::vector<int> seen(3, 0);
    for (const bool afterRun : {false, true}) {
        // Set once for 24 entries, so the checks after a run also need Show to leave the flag as
        // it is.
        StateManager::Instance()->HasInGame = afterRun;
        for (std::uint64_t seed = 1; seed <= 24; ++seed) {
            SCOPED_TRACE("seed " + std::to_string(seed) +
                         (afterRun ? " after a run" : " at the first entry"));
            Reenter();
            // A welfare float still up from the previous seed would look like one offered by this
            // entry.
            Screen().HideFloat();
            // Seeds, draws the roll the way the screen does, then seeds again so that Show meets
            // the same number. This works as long as the offer is the first thing Show draws:
            // another random draw before it would shift the sequence and break the match.
            engine::Random::Get().Seed(seed);
            const MainUiLayer::ReturnOffer offer =
                MainUiLayer::ReturnOfferOf(engine::Random::Get().Range(0, 100));
            engine::Random::Get().Seed(seed);
            // An ad already playing before Show would say nothing about this entry's roll, so in
            // that case the video check is skipped.
            const bool adBefore = AdManager::PlayAd();
            Screen().Show(S::Level0);
            EXPECT_EQ(Screen().KeepShow().ShowsWelfare(),
                      afterRun && offer == MainUiLayer::ReturnOffer::Welfare);
            if (!adBefore) {
                EXPECT_EQ(AdManager::PlayAd(), afterRun && offer == MainUiLayer::ReturnOffer::Video);
            }
            // The offer's value is used as the index, so the three offers must keep the values 0
            // to 2.
            ++seen[static_cast<std::size_t>(offer)];
        }
    }
    // Over the 48 entries each offer must have come up, otherwise the seeds would leave one of the
    // outcomes untested.
    EXPECT_GT(seen[0], 0);
    EXPECT_GT(seen[1], 0);
    EXPECT_GT(seen[2], 0);
}

// Needs no booted game, because ShareOf works from its two numbers alone.
TEST(PopularityShare, TheBarFillsByTheShareOfTheLevelGathered) {
    struct Case {
        int Cur;
        int Goal;
        float Share;
    };
    // The share is the current value over the goal, held between 0 and 1: 150 of 100 gives 1 and
    // -5 of 100 gives 0. A goal of zero or less counts as full, even for 0 of 0, so there is no
    // division by zero.
    const std::vector<Case> cases = {
        {0, 100, 0.0f}, {50, 100, 0.5f}, {1, 3, 1.0f / 3.0f}, {2, 3, 2.0f / 3.0f}, {150, 100, 1.0f},
        {5, 0, 1.0f},   {0, 0, 1.0f},    {5, -2, 1.0f},       {-5, 100, 0.0f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(PopularityValueProcess::ShareOf(c.Cur, c.Goal), c.Share) << c.Cur << " of " << c.Goal;
    }
}

// The bar slides at most a twentieth a frame and stops on its target; past a level it runs
// back down to the new level's smaller share.
TEST_F(MainUi, ThePopularityBarSlidesToItsShareAndTheLabelFollowsTheLevel) {
    engine::Sprite* bar =
        Part("MainKeepShowLayer/TopBar/PopularityButton/Process").GetComponent<engine::Sprite>();
    engine::Label* level =
        Part("MainKeepShowLayer/TopBar/PopularityButton/PopularityLevelLabel").GetComponent<engine::Label>();
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(level, nullptr);
    // Steps until the bar stands exactly on the target, for at most 60 frames; a slide over the
    // full width at a twentieth a frame takes about 20. In each frame the move must stay within
    // the limit and the distance to the target must not grow, which catches a bar that jumps or
    // swings past. The 1e-6 allows for float rounding.
    const auto settle = [&](float target) {
        float last = bar->FillAmount();
        for (int frame = 0; frame < 60 && bar->FillAmount() != target; ++frame) {
            Step();
            EXPECT_LE(std::abs(bar->FillAmount() - last), SlidingFill::MaxStepPerFrame + 1e-6f);
            EXPECT_LE(std::abs(bar->FillAmount() - target), std::abs(last - target) + 1e-6f)
                << "passed the target";
            last = bar->FillAmount();
        }
        EXPECT_FLOAT_EQ(bar->FillAmount(), target);
    };
    const int startLevel = Popularity().PopularityLevel();
    // Brings the gathered amount to three quarters of the goal without reaching it: with a goal of
    // 100 and 20 gathered it adds 75 - 20 = 55.
    Popularity().AddPopularity(Popularity().NextPopularityLevelGoal() * 3 / 4 -
                               Popularity().NextPopularityLevelCur());
    ASSERT_EQ(Popularity().PopularityLevel(), startLevel);
    settle(PopularityValueProcess::ShareOf(Popularity().NextPopularityLevelCur(),
                                           Popularity().NextPopularityLevelGoal()));
    EXPECT_EQ(level->Text(), "Lv." + std::to_string(startLevel));

    // Adds what is missing plus one, so the level rises by exactly one: with 75 of 100 gathered it
    // adds 26.
    Popularity().AddPopularity(Popularity().NextPopularityLevelGoal() -
                               Popularity().NextPopularityLevelCur() + 1);
    ASSERT_EQ(Popularity().PopularityLevel(), startLevel + 1);
    const float share = PopularityValueProcess::ShareOf(Popularity().NextPopularityLevelCur(),
                                                        Popularity().NextPopularityLevelGoal());
    // The new share must be below the present fill, or the next settle would not test the slide
    // back down.
    ASSERT_LT(share, bar->FillAmount());
    settle(share);
    EXPECT_EQ(level->Text(), "Lv." + std::to_string(startLevel + 1));

    // A language change writes the label again.
    level->SetText("");
    // The label was emptied just before, so the old text cannot satisfy the check; the level has
    // to be written anew.
    UiManager::Instance()->UpdateLanguage();
    EXPECT_EQ(level->Text(), "Lv." + std::to_string(startLevel + 1));
}

TEST_F(MainUi, TheCoinCounterRollsToThePlayersCoinsAndStopsThere) {
    const engine::Label* label =
        Part("MainKeepShowLayer/TopBar/Coins/CoinLabel").GetComponent<engine::Label>();
    ASSERT_NE(label, nullptr);
    Step(2);
    const int from = Coins();
    ASSERT_EQ(label->Text(), std::to_string(from));
    // A long way up, then 4993 down, then a last 7 down, so the counter is tried in both
    // directions and over a short distance. Each target starts from the number the previous one
    // left on the label.
    for (const int to : {from + 5000, from + 7, from}) {
        SCOPED_TRACE(to);
        SetCoins(to);
        int last = std::stoi(label->Text());
        int frames = 0;
        // The label is read back as a number, so it must hold plain digits without separators. The
        // limit of 300 frames turns a counter that never arrives into a failed check instead of an
        // endless loop.
        for (; frames < 300 && label->Text() != std::to_string(to); ++frames) {
            Step();
            const int shown = std::stoi(label->Text());
            // The distance to the target may stay the same for a frame but must not grow.
            EXPECT_LE(std::abs(to - shown), std::abs(to - last)) << "the counter went past the coins";
            last = shown;
        }
        EXPECT_EQ(label->Text(), std::to_string(to));
        // Even the change of 7 coins has to take at least two frames.
        EXPECT_GT(frames, 1) << "the counter jumped instead of rolling";
        // Five more frames show that the counter rests on its target and does not drift off.
        Step(5);
        EXPECT_EQ(label->Text(), std::to_string(to));
    }
}

// Coins added: a burst of coins springs out of the counter, fades, and switches itself off.
TEST_F(MainUi, TheCoinBurstSpringsOutOfTheCounterFadesAndEnds) {
    engine::GameObject& effect = Part("CoinEffect");
    ASSERT_FALSE(effect.ActiveSelf());
    Screen().ShowCoinEffect();
    ASSERT_TRUE(effect.ActiveSelf());
    // The list is copied before the frames run. Its first CoinCount children are taken to be the
    // coins, so other children of the effect must come after them.
    const auto coins = effect.GetTransform().Children();
    ASSERT_GE(coins.size(), static_cast<std::size_t>(CoinBurst::CoinCount));
    // Looks at the burst in mid-flight: after 30 frames the coins must be more than 60 units out
    // and already partly transparent, yet not necessarily gone.
    Step(30);
    for (int i = 0; i < CoinBurst::CoinCount; ++i) {
        const engine::Transform* coin = coins[static_cast<std::size_t>(i)];
        EXPECT_GT(glm::length(coin->LocalPosition()), 60.0f) << "coin " << i << " stayed on the counter";
        EXPECT_LT(coin->GetGameObject()->GetComponent<engine::Sprite>()->Color().w, 1.0f) << "coin " << i;
    }
    // Leaves as soon as the burst ends, and gives up after 120 more frames so that a burst without
    // an end fails below.
    for (int i = 0; i < 120 && Screen().CoinEffect().IsPlaying(); ++i) {
        Step();
    }
    EXPECT_FALSE(Screen().CoinEffect().IsPlaying());
    // The effect must switch its own object off, which is also the state the test began with.
    EXPECT_FALSE(effect.ActiveSelf());
}

// The middle of the bottom bar: the start button for the start island or character, the
// select button (pressable only for a found character) for another unlocked island or
// character, the unlock button for a locked island; the other views keep what shows.
TEST_F(MainUi, TheMiddleButtonFollowsTheViewAndWhatIsSelected) {
    using Type = MiddleButtonsGroup::ShowType;
    ThemeData& themes = *Store().GetThemeData();
    CharacterData& characters = *Store().GetCharacterData();
    const int startTheme = Game().StartThemeOrCity();
    // The remainder wraps past the last island: with 5 islands and a start of 4, the other one is
    // 0 and the locked one 1. The three differ only if there are at least three islands.
    const int otherTheme = (startTheme + 1) % static_cast<int>(ThemeData::IslandCount);
    const int lockedTheme = (startTheme + 2) % static_cast<int>(ThemeData::IslandCount);
    // Level 1 makes an island count as unlocked and level 0 as locked, whatever the store held
    // before.
    themes.GetThemeElementData(otherTheme).Level = 1;
    themes.GetThemeElementData(lockedTheme).Level = 0;
    // The start, the found and the unfound character come from the same island, so at least three
    // must live there.
    const std::vector<int> island = characters.GetAllCharacterInTheme(static_cast<ThemeType>(startTheme));
    ASSERT_GE(island.size(), 3u);
    const int foundCharacter = island[1];
    const int unfoundCharacter = island[2];
    Game().StartCharacterId = island[0];
    characters.FindCharacter(foundCharacter);
    // The select button's disabled cases mean nothing if the store already counts this character
    // as found.
    ASSERT_FALSE(characters.IsCharacterFinded(unfoundCharacter));
    // The screen follows the hub's view on its next tick.
    Step();
    ASSERT_EQ(Screen().CurEduState(), S::Level0);

    struct Case {
        S State;
        int Theme;
        int Character;
        Type Shown;
    };
    // The cases run in order on one screen with nothing reset between them, and some depend on it:
    // the VendingMachine rows expect the button of the row before, first the unlock button and
    // later the disabled select button. Do not reorder them. The last row shows that Level0 gives
    // the start button even with another island and an unfound character selected.
    const std::vector<Case> cases = {
        {S::Level1, startTheme, island[0], Type::ShowStart},
        {S::Level1, otherTheme, island[0], Type::ShowSelectEnable},
        {S::Level1, lockedTheme, island[0], Type::ShowThemeUnlock},
        {S::VendingMachine, lockedTheme, island[0], Type::ShowThemeUnlock},
        {S::Level1, startTheme, island[0], Type::ShowStart},
        {S::Level2, startTheme, island[0], Type::ShowStart},
        {S::Level2, startTheme, foundCharacter, Type::ShowSelectEnable},
        {S::Level2, startTheme, unfoundCharacter, Type::ShowSelectUnenable},
        {S::VendingMachine, startTheme, unfoundCharacter, Type::ShowSelectUnenable},
        {S::Level0, otherTheme, unfoundCharacter, Type::ShowStart},
    };
    engine::GameObject& start = Part("MainKeepShowLayer/BottomBar/MiddleButtonsGroup/StartButton");
    engine::GameObject& select = Part("MainKeepShowLayer/BottomBar/MiddleButtonsGroup/SelectButton");
    engine::GameObject& unlock = Part("MainKeepShowLayer/BottomBar/MiddleButtonsGroup/ThemeUnlockButton");
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE("case " + std::to_string(i));
        // The selection is written before the view, and a single frame must be enough for the
        // button to follow both.
        Game().SelectThemeId = c.Theme;
        Game().SelectCharacterId = c.Character;
        Hub().State = c.State;
        Step();
        EXPECT_EQ(Screen().KeepShow().MiddleButtons().Shown(), c.Shown);
        EXPECT_EQ(start.ActiveSelf(), c.Shown == Type::ShowStart);
        EXPECT_EQ(unlock.ActiveSelf(), c.Shown == Type::ShowThemeUnlock);
        // The two select types share one button object and differ in whether it can be pressed,
        // which is checked only while it shows.
        const bool selectShown = c.Shown == Type::ShowSelectEnable || c.Shown == Type::ShowSelectUnenable;
        EXPECT_EQ(select.ActiveSelf(), selectShown);
        if (selectShown) {
            EXPECT_EQ(select.GetComponent<engine::Button>()->IsEnabled(), c.Shown == Type::ShowSelectEnable);
        }
    }
}

// The hub's tutorial on the first hub visit: the pointer's hand goes to the start character
// with the island's and the friend's messages, then to the start button with its message,
// and hides in any other view or while no slot shows the start character.
TEST(MainUiTutorial, ThePointerShowsEachTutorialStepsMessageAtItsPlace) {
    // The store the tutorial leaves: the first animal caught, so that it stands in its slot.
    GameHarness::Options options = hubtest::HubOptions(false);
    // Has to be in the options before the harness is built, since they are moved into it and the
    // game starts from them.
    options.StoredInts.emplace_back("CharacterData80Finded", 1);
    GameHarness game(std::move(options));
    game.FinishStartUp();
    MainUiLayer& screen = UiManager::Instance()->MainUi();
    // Waits for the hub to reach the tutorial by itself, for up to 900 frames; the steps after
    // that are set by hand.
    for (int i = 0; i < 900 && screen.CurEduState() != S::TutorialLevel0; ++i) {
        game.Step();
    }
    ASSERT_EQ(screen.CurEduState(), S::TutorialLevel0) << "the hub's tutorial never showed";
    engine::GameObject* hand = screen.GetGameObject()->FindChild("MainKeepShowLayer/TutorialPanel/Hand");
    engine::GameObject* message =
        screen.GetGameObject()->FindChild("MainKeepShowLayer/TutorialPanel/Message");
    ASSERT_NE(hand, nullptr);
    ASSERT_NE(message, nullptr);
    // A copy, so emptying the view's position at the end of the test does not touch it.
    const std::optional<glm::vec3> character = EduScreenView::Current().StartCharacterScreenPosition;
    ASSERT_TRUE(character.has_value());
    // The hand is placed in the units of the screen's layout, so the character's position goes
    // through the same conversion, with the real window size, before the two are compared.
    const glm::vec3 atCharacter =
        Util::RealScreenPosition(*character, engine::Screen::Width(), engine::Screen::Height());
    const LocalizationDataElement& bank = LocalizationManager::Instance()->CurTextBank();

    struct Case {
        S State;
        int Message;
        bool AtCharacter;
    };
    // Steps 6 and 7 point at the character and step 8 at the start button, so the last one also
    // proves that the hand leaves the character.
    for (const Case& c : std::vector<Case>{
             {S::TutorialLevel0, 6, true}, {S::TutorialLevel1, 7, true}, {S::TutorialLevel2, 8, false}}) {
        SCOPED_TRACE(c.Message);
        screen.Show(c.State);
        ASSERT_TRUE(screen.KeepShow().Tutorial().IsShow());
        EXPECT_TRUE(message->ActiveSelf());
        EXPECT_EQ(message->GetComponent<engine::Label>()->Text(), bank.GetTutorialMessage(c.Message));
        if (c.AtCharacter) {
            // Compared in local coordinates, because the converted position is relative to the
            // panel, while the button's position below is a world position.
            EXPECT_EQ(hand->GetTransform().LocalPosition(), atCharacter);
        } else {
            EXPECT_EQ(hand->GetTransform().Position(), screen.KeepShow().MiddleButtonPosition());
        }
    }
    // A view outside the tutorial must hide the message along with the pointer.
    screen.Show(S::RunStart);
    EXPECT_FALSE(screen.KeepShow().Tutorial().IsShow());
    EXPECT_FALSE(message->ActiveSelf());

    // No slot shows the start character: nothing to point at.
    EduScreenView::SetSource([](EduScreenView& view) { view.StartCharacterScreenPosition.reset(); });
    // The same view showed the pointer in the loop above, so the missing position is what keeps it
    // hidden now. The pointer was already hidden by RunStart, and Show must not bring it back.
    screen.Show(S::TutorialLevel1);
    EXPECT_FALSE(screen.KeepShow().Tutorial().IsShow());
    EXPECT_FALSE(message->ActiveSelf());
}

} // namespace
