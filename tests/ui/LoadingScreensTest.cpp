// The splash, the loading screen, the tutorial pointer and the loading saucer: the
// splash's animation by language and its going away once the first scene has loaded, the
// rolling tips, the pointer parked off screen while hidden, and the saucer's arc.
#include "ShippedLayers.h"
#include "WidgetGame.h"
#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "engine/widgets/PartBinder.h"
#include "frame/CustomTimeManager.h"
#include "frame/GlobalIntConst.h"
#include "frame/GlobalLongConst.h"
#include "frame/context/GameContext.h"
#include "game/StateManager.h"
#include "support/GameHarness.h"
#include "ui/AppLoadingUiLayer.h"
#include "ui/AutoCreateDynamicLabel.h"
#include "ui/LoaddingUfo.h"
#include "ui/LoadingUiLayer.h"
#include "ui/TutorialPanel.h"
#include "ui/UiManager.h"

#include <gtest/gtest.h>

namespace {

// Fills only the type and the transform and leaves the config's other fields at their defaults.
// The root must not be null, and it must outlive the layer, because the config keeps a pointer to
// the root's transform.
UiLayerConfig ConfigOf(UiLayerType type, engine::GameObject* root) {
    UiLayerConfig config;
    config.Type = type;
    config.LayerTransform = &root->GetTransform();
    return config;
}

// Show() sets the animator's State integer at once, but the logos switch only as the animator
// runs. So the integer is checked straight after Show() and the objects 30 steps later.
TEST(AppLoadingLayer, TheAnimationFollowsTheLanguage) {
    struct Case {
        LanguageType Language;
        // The animator's State after Show(): 0 means still waiting, 1 plays Logo and -1 plays
        // LogoCn.
        int State;
        const char* Shown;
        const char* Hidden;
    };
    // Traditional Chinese shares English's row values: only simplified Chinese gets LogoCn.
    const Case cases[] = {
        {LanguageType::English, 1, "Logo", "LogoCn"},
        {LanguageType::SimpleChinese, -1, "LogoCn", "Logo"},
        {LanguageType::TraditionalChinese, 1, "Logo", "LogoCn"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Language));
        // A new game for each case, so the language is set before the splash is built and no
        // animator state carries over from the case before.
        WidgetGame game(c.Language);
        engine::GameObject* root = uitest::BuildShippedLayer(game.World(), "AppLoadingLayer");
        AppLoadingUiLayer splash(ConfigOf(UiLayerType::AppLoadingLayer, root));
        game.Step();
        const engine::Animator* animator = root->GetComponent<engine::Animator>();
        ASSERT_NE(animator, nullptr);
        EXPECT_EQ(animator->GetInteger(GlobalIntConst::State), 0) << "waits until shown";
        EXPECT_FALSE(root->FindChild("Logo")->ActiveSelf()) << "no logo before the language is known";
        EXPECT_FALSE(root->FindChild("LogoCn")->ActiveSelf());
        splash.Show();
        EXPECT_TRUE(splash.IsShow());
        EXPECT_EQ(animator->GetInteger(GlobalIntConst::State), c.State);
        game.Step(30);
        EXPECT_TRUE(root->FindChild(c.Shown)->ActiveSelf());
        EXPECT_FALSE(root->FindChild(c.Hidden)->ActiveSelf());
        EXPECT_TRUE(root->ActiveSelf()) << "the splash stays until the first scene has loaded";
    }
}

// Brackets the animation's length: the flag is still false 60 steps after Show() and true after 60
// + 120 = 180. The flag and the splash's visibility are separate, so the splash is still shown at
// the end.
TEST(AppLoadingLayer, TheEndOfTheAnimationLetsTheHubLoad) {
    WidgetGame game;
    engine::GameObject* root = uitest::BuildShippedLayer(game.World(), "AppLoadingLayer");
    AppLoadingUiLayer splash(ConfigOf(UiLayerType::AppLoadingLayer, root));
    game.Step();
    splash.Show();
    game.Step(60);
    EXPECT_FALSE(GameContext::Current().Get<UiStateManager>().HasFinishShowFirstLoading);
    game.Step(120);
    EXPECT_TRUE(GameContext::Current().Get<UiStateManager>().HasFinishShowFirstLoading);
    EXPECT_TRUE(splash.IsShow()) << "the end of the animation does not hide the splash";
}

// Runs the whole game instead of a hand-built layer, so the splash is updated by the game's own
// frame and the test never calls the layer itself.
TEST(AppLoadingLayer, HidesOnTheFirstFrameAfterTheFirstSceneHasLoaded) {
    GameHarness game({.TutorialFinished = true});
    game.FinishStartUp();
    UiManager* manager = UiManager::Instance();
    const UiLayer* splash = manager->GetLayer(UiLayerType::AppLoadingLayer);
    engine::GameObject* root = splash->GetGameObject();
    game.Step(5);
    ASSERT_TRUE(splash->IsShow());
    ASSERT_TRUE(root->ActiveSelf());
    // Rules out the animation's end as the cause of the hiding below: the splash must go because
    // of FinishLoding alone, even in the middle of its animation.
    ASSERT_FALSE(GameContext::Current().Get<UiStateManager>().HasFinishShowFirstLoading)
        << "the animation is still playing";
    // Set by hand in place of a real scene load; a single step must be enough for the splash to
    // notice it.
    StateManager::Instance()->FinishLoding = true;
    game.Step();
    EXPECT_FALSE(splash->IsShow());
    EXPECT_FALSE(root->ActiveSelf());
}

// The member order matters: m_root is built in m_game's world and m_layer from m_root, and C++
// initialises members in the order they are declared. Destruction runs backwards, so the layer
// goes before the game that holds its objects.
class LoadingLayer : public ::testing::Test {
protected:
    LoadingLayer()
        : m_root(uitest::BuildShippedLayer(m_game.World(), "LoadingLayer")),
          m_layer(ConfigOf(UiLayerType::LoadingLayer, m_root)) {}

    // A reference to the label's live text, so a test that compares texts over time has to take a
    // copy first.
    const std::string& Text() const { return m_layer.Tip()->GetLabel().Text(); }
    // Whether the text is one of the bank's tips.
    bool IsTip(const std::string& text) const {
        for (int id = 0; id < TipLabel::TipCount; ++id) {
            if (m_game.Bank().GetTipText(id) == text) {
                return true;
            }
        }
        return false;
    }
    // Moves the clock in one jump and then runs one frame. The tests call m_layer.Update()
    // themselves afterwards to let the layer see the new time.
    void Wait(std::int64_t ticks) {
        m_game.Clock().Advance(ticks);
        m_game.Step();
    }

    WidgetGame m_game;
    engine::GameObject* m_root;
    LoadingUiLayer m_layer;
};

TEST_F(LoadingLayer, TheTipIsTheTextOfTheFirstChild) {
    ASSERT_NE(m_layer.Tip(), nullptr);
    // Compares addresses, so it must be the very same label. The tip is tied to child index 0, and
    // putting another child first in the layout would break this.
    EXPECT_EQ(&m_layer.Tip()->GetLabel(),
              m_root->GetTransform().GetChild(0)->GetGameObject()->GetComponent<engine::Label>());
    EXPECT_EQ(Text(), "");
}

TEST_F(LoadingLayer, ShowingStartsTheTipsAndHidingStopsThem) {
    m_layer.Show();
    EXPECT_TRUE(m_root->ActiveSelf());
    m_layer.Update();
    EXPECT_EQ(Text(), "") << "the first tip comes a little later";
    // 1.1 seconds in clock ticks, enough for the first tip's short delay to pass.
    Wait(GlobalLongConst::TimeTransParaSec + GlobalLongConst::TimeTransParaSec / 10);
    m_layer.Update();
    // A copy, not a reference: otherwise the check after hiding would compare the label's text
    // with itself and always pass.
    const std::string first = Text();
    EXPECT_TRUE(IsTip(first)) << first;

    m_layer.Hide();
    EXPECT_FALSE(m_root->ActiveSelf());
    // Ten seconds is well beyond the four-second interval, so a tip still rolling would have been
    // due for a change.
    Wait(10 * GlobalLongConst::TimeTransParaSec);
    m_layer.Update();
    EXPECT_EQ(Text(), first) << "a hidden screen does not roll its tips";

    m_layer.Show();
    EXPECT_EQ(Text(), "") << "a new showing starts afresh";
}

TEST_F(LoadingLayer, TheTipBoxShowsOnlyWhileItHoldsATip) {
    const engine::GameObject* box = m_root->FindChild("TipPanel");
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->ActiveSelf()) << "no box before the screen first shows";
    m_layer.Show();
    m_layer.Update();
    EXPECT_FALSE(box->ActiveSelf()) << "no empty box while the first tip is on its way";
    Wait(GlobalLongConst::TimeTransParaSec + GlobalLongConst::TimeTransParaSec / 10);
    m_layer.Update();
    ASSERT_NE(Text(), "");
    EXPECT_TRUE(box->ActiveSelf()) << "the box comes with the tip";

    // UpdateLanguage() empties the text, and the Update() after it brings the box into line with
    // the empty label.
    m_layer.Tip()->UpdateLanguage();
    m_layer.Update();
    ASSERT_EQ(Text(), "");
    EXPECT_FALSE(box->ActiveSelf()) << "a language change empties the tip, and the box goes with it";

    // No Update() follows this Show(), so the box must already be off when the screen appears.
    m_layer.Hide();
    m_layer.Show();
    EXPECT_FALSE(box->ActiveSelf()) << "a new showing starts without the box";
}

// The first tip is up by the update at 2 seconds. Three seconds later it must still stand; one
// more second and a tick makes 4 seconds + 1 tick, and a new one is due. LastShowTime() is
// compared instead of the text, so the check holds even if the same tip comes up twice running.
TEST_F(LoadingLayer, ANewTipEveryFourSeconds) {
    m_layer.Show();
    Wait(2 * GlobalLongConst::TimeTransParaSec);
    m_layer.Update();
    const std::int64_t shownAt = m_layer.Tip()->LastShowTime();
    Wait(3 * GlobalLongConst::TimeTransParaSec);
    m_layer.Update();
    EXPECT_EQ(m_layer.Tip()->LastShowTime(), shownAt);
    Wait(GlobalLongConst::TimeTransParaSec + 1);
    m_layer.Update();
    EXPECT_GT(m_layer.Tip()->LastShowTime(), shownAt);
    EXPECT_TRUE(IsTip(Text())) << Text();
}

class TutorialPointer : public ::testing::Test {
protected:
    // Builds the pointer's tree by hand: Hand and Message under Pointer. The panel is made last,
    // from the finished tree, which is why it is held by a unique_ptr and not built in the
    // initialiser list.
    TutorialPointer() {
        engine::World& world = m_game.World();
        m_pointer = world.CreateGameObject("Pointer");
        m_hand = &world.CreateGameObject("Hand", &m_pointer->GetTransform())->GetTransform();
        engine::Label* label = m_game.NewLabel("Message", m_pointer);
        auto* creator = label->GetGameObject()->AddComponent<AutoCreateDynamicLabel>();
        // One dynamic text between two static keys. The "Null" keys add nothing to the label, as
        // the tests expect its text to equal the tutorial message exactly.
        creator->Config.StaticLabelTextKeyArray = {"Null", "Null"};
        creator->Config.DynamicLabelTextTypeArray = {UiDynamicLabelTextType::stringText};
        m_message = label;
        const engine::PartBinder parts(m_pointer, "tutorial pointer");
        m_panel = std::make_unique<TutorialPanel>(parts);
        parts.Check();
    }

    WidgetGame m_game;
    engine::GameObject* m_pointer = nullptr;
    engine::Transform* m_hand = nullptr;
    engine::Label* m_message = nullptr;
    std::unique_ptr<TutorialPanel> m_panel;
};

// Both ways of moving the hand, Update() in local and UpdateGlobal() in world coordinates, must be
// ignored until Show().
TEST_F(TutorialPointer, MovesBeforeShowLeaveThePointerOffScreen) {
    EXPECT_EQ(m_hand->LocalPosition(), TutorialPanel::ParkedPosition);
    EXPECT_FALSE(m_message->GetGameObject()->ActiveSelf());
    m_panel->Update({10, 20, 0});
    m_panel->UpdateGlobal({30, 40, 0});
    EXPECT_EQ(m_hand->LocalPosition(), TutorialPanel::ParkedPosition);
    EXPECT_FALSE(m_panel->IsShow());
}

TEST_F(TutorialPointer, ANewIndexWhileShownChangesOnlyTheMessage) {
    m_panel->Show(6);
    EXPECT_TRUE(m_message->GetGameObject()->ActiveSelf());
    EXPECT_EQ(m_message->Text(), m_game.Bank().GetTutorialMessage(6));
    m_panel->Update({-200, 350, 0});
    // A second Show() without a Hide() between them must not park the hand again: it stays at the
    // local position set just before.
    m_panel->Show(8);
    EXPECT_EQ(m_message->Text(), m_game.Bank().GetTutorialMessage(8));
    EXPECT_EQ(m_hand->LocalPosition(), glm::vec3(-200, 350, 0));
    EXPECT_TRUE(m_panel->IsShow());
    EXPECT_TRUE(m_message->GetGameObject()->ActiveSelf());
}

TEST_F(TutorialPointer, FollowsWhileShownAndParksWhenHidden) {
    m_panel->Show(7);
    m_panel->UpdateGlobal({5, 6, 0});
    EXPECT_EQ(m_hand->Position(), glm::vec3(5, 6, 0));
    m_panel->Hide();
    EXPECT_EQ(m_hand->LocalPosition(), TutorialPanel::ParkedPosition);
    EXPECT_FALSE(m_message->GetGameObject()->ActiveSelf());
    // A move that arrives after Hide() must not bring the hand back on screen.
    m_panel->Update({1, 2, 0});
    EXPECT_EQ(m_hand->LocalPosition(), TutorialPanel::ParkedPosition);
}

class Saucer : public ::testing::Test {
protected:
    Saucer() {
        m_ufo = m_game.World().CreateGameObject("Ufo")->AddComponent<LoaddingUfo>();
        // Moved away from its start before the first frame, so finding it at StartPosition later
        // proves that the saucer places itself there.
        m_ufo->GetTransform()->SetLocalPosition({7, 7, 7});
        m_game.Step();
    }
    glm::vec3 At() const { return m_ufo->GetTransform()->LocalPosition(); }
    // On the arc from the start to the target.
    static float ArcY(float x) {
        const float a = x - LoaddingUfo::StartPosition.x;
        return LoaddingUfo::TargetPosition.y + 4.0f - 0.16f * a * a;
    }

    WidgetGame m_game;
    LoaddingUfo* m_ufo = nullptr;
};

TEST_F(Saucer, HoversAtItsStartUntilTheLoadingMovesOn) {
    m_game.Step(30);
    EXPECT_EQ(At(), LoaddingUfo::StartPosition);
}

// Each LoaddingNext() moves the aim on, and 60 frames let the saucer catch up. It advances in
// whole steps, so it may overshoot the aim by less than one Step; 1e-4 allows for float rounding.
TEST_F(Saucer, SixStepsOfTheLoadingCarryItAlongTheArcToItsTarget) {
    for (int next = 1; next <= 6; ++next) {
        SCOPED_TRACE(next);
        m_ufo->LoaddingNext();
        m_game.Step(60);
        const glm::vec3 at = At();
        EXPECT_GE(at.x, m_ufo->AimX());
        EXPECT_LT(at.x, m_ufo->AimX() + LoaddingUfo::Step + 1e-4f)
            << "it stops at the first step past the aim";
        // The height is checked against the x actually reached, not the aim, so the overshoot does
        // not upset it.
        EXPECT_NEAR(at.y, ArcY(at.x), 1e-4f);
        EXPECT_EQ(at.z, LoaddingUfo::StartPosition.z);
    }
    EXPECT_NEAR(m_ufo->AimX(), LoaddingUfo::TargetPosition.x, 1e-5f);
    EXPECT_NEAR(At().x, LoaddingUfo::TargetPosition.x, LoaddingUfo::Step + 1e-4f);
    // Checks the test's own formula against the saucer's constants: the arc must pass through both
    // end points, or the height checks above would measure the wrong curve.
    EXPECT_NEAR(ArcY(LoaddingUfo::TargetPosition.x), LoaddingUfo::TargetPosition.y, 1e-5f);
    EXPECT_NEAR(ArcY(LoaddingUfo::StartPosition.x), LoaddingUfo::StartPosition.y, 1e-5f);
}

} // namespace
