// The hub's touch on a small hub written for the test, through the headless device's
// fingers, the hub camera and the physics ray cast: a release where the finger went down is
// a tap, any other a swipe; a swipe pans the whole hub from where it began and moves nothing
// in another view; a finger on a screen never reaches the hub, though the back key does; a
// tap does what the hub's view and the thing under the finger say.
#include "hub/EduInputManager.h"

#include "data/CharacterData.h"
#include "data/DataManager.h"
#include "data/GameData.h"
#include "data/PartyData.h"
#include "data/ThemeData.h"
#include "engine/Backend.h"
#include "engine/camera/OrbitCameraRig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Ray.h"
#include "engine/widgets/BoxCollider2D.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/UiCamera.h"
#include "engine/widgets/UiRoot.h"
#include "engine/widgets/Widget.h"
#include "frame/bus/EventArgs.h"
#include "frame/context/EduStateManager.h"
#include "frame/context/GameContext.h"
#include "frame/observers/NormalObserver.h"
#include "hub/Edu3DObjectTag.h"
#include "hub/EduConfig.h"
#include "hub/EduManager.h"
#include "support/Allocations.h"
#include "support/HubFixture.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using Post = std::pair<MessageType, int>;

// Spells out a vector for failure messages.
std::string Text(const glm::vec3& v) {
    return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + ")";
}

// Asks the current game context on each call and keeps no reference, so a test that builds several
// hubs one after another reads the state of the one in use.
EduStateManager& HubState() {
    return GameContext::Current().Get<EduStateManager>();
}

DataManager& Data() {
    return *DataManager::Instance();
}

// Lets tests derive a character's island from the game data, so that expected picks follow the
// data and not a number copied into the test.
int ThemeOf(int character) {
    return static_cast<int>(Data().GetCharacterData()->GetCharacterTheme(character));
}

// What the hub's touch tells the rest of the game: the picks and steps back in order (with
// their ids, -1 for none), the pan offsets, the rest-point resets and the click sounds.
class Heard final : public NormalObserver {
public:
    // Messages that carry data name their type a second time in EventHandler::Of, which ties the
    // handler to the matching argument class. Those without data, or whose data does not matter
    // here, use the plain form.
    Heard() {
        using M = MessageType;
        AddEventHandler(M::EduGameLevelMinus, EventHandler::Of<&Heard::OnLevelMinus>(this));
        AddEventHandler(M::Edu3DSelectTheme, EventHandler::Of<M::Edu3DSelectTheme, &Heard::OnTheme>(this));
        AddEventHandler(M::Edu3DSelectCharacter,
                        EventHandler::Of<M::Edu3DSelectCharacter, &Heard::OnCharacter>(this));
        AddEventHandler(M::Edu3DSelectThemeCollectCoin,
                        EventHandler::Of<M::Edu3DSelectThemeCollectCoin, &Heard::OnCoin>(this));
        AddEventHandler(M::EduCameraOffset, EventHandler::Of<M::EduCameraOffset, &Heard::OnOffset>(this));
        AddEventHandler(M::EduCameraResetOri, EventHandler::Of<&Heard::OnReset>(this));
        AddEventHandler(M::SoundChange, EventHandler::Of<&Heard::OnSound>(this));
        AddEventHandler(M::OnClickAndroidBackButton, EventHandler::Of<&Heard::OnBack>(this));
    }
    // Empties the record between two parts of a test. A new counter or list must be added here as
    // well, or posts from an earlier tap would count towards the next one.
    void Clear() {
        Picks.clear();
        Offsets.clear();
        Resets = 0;
        Clicks = 0;
        BackKeys = 0;
    }

    // The four kinds of pick share one list, so a comparison with the expected list checks kind,
    // id, order and the absence of extra posts together.
    std::vector<Post> Picks;
    std::vector<glm::vec3> Offsets;
    int Resets = 0;
    int Clicks = 0;
    int BackKeys = 0;

private:
    void OnBack() { ++BackKeys; }
    void OnLevelMinus() { Picks.emplace_back(MessageType::EduGameLevelMinus, -1); }
    void OnTheme(Edu3DSelectEventArgs& e) { Picks.emplace_back(MessageType::Edu3DSelectTheme, e.SelectId); }
    void OnCharacter(Edu3DSelectEventArgs& e) {
        Picks.emplace_back(MessageType::Edu3DSelectCharacter, e.SelectId);
    }
    void OnCoin(Edu3DSelectEventArgs& e) {
        Picks.emplace_back(MessageType::Edu3DSelectThemeCollectCoin, e.SelectId);
    }
    void OnOffset(UpdateEduCameraOffsetEventArgs& e) { Offsets.push_back(e.NewOffset); }
    void OnReset() { ++Resets; }
    void OnSound() { ++Clicks; }
};

// Ids of the two characters on island 0. Both are marked as found, so each has a slot that can be
// tapped.
constexpr int Found = 90;
constexpr int AlsoFound = 91;

// A piece of a screen.
class Card final : public engine::Widget {};

// A returning player's hub of two islands in the whole-hub view, and a finger on it.
class TouchHub {
public:
    // Puts the game in a returning player's state, opens the hub and waits until it updates. The
    // device gets its size before the hub opens, the camera afterwards because it has to be found
    // in the opened world. Both must agree, since OnScreen projects through the camera and the
    // touches arrive in device pixels.
    explicit TouchHub(int width = 1080, int height = 1920) {
        GameData& game = m_hub.Game();
        game.HasFinishTutorial = true;
        game.HasFinishEduSelectTuturial = true;
        // Selected and start island are the same, so the pivot begins on island 0 and entering the
        // whole hub does not shift it.
        game.SelectThemeId = 0;
        game.StartThemeId = 0;
        HubState().IsGameFirstIn = false;
        HubState().State = EduState::RunStart;
        HubState().PartyState = PartyState::Closed;
        CharacterData& characters = *Data().GetCharacterData();
        characters.GetCharacterElementData(Found).Finded = true;
        characters.GetCharacterElementData(AlsoFound).Finded = true;
        m_hub.Device().SetScreenSize(width, height);
        m_hub.OpenHub({{Found, AlsoFound}, {}});
        m_hub.Step(8);
        EXPECT_TRUE(m_hub.Hub().NeedUpdate);
        Camera().SetPixelSize(width, height);
        ShowWholeHub();
    }

    // Gives the camera two frames to reach the whole-hub view, then clears the record, so a test
    // or a loop round starts from zero posts. Coming from another view also re-centres the pivot
    // on the start island, which undoes earlier pans.
    void ShowWholeHub() {
        HubState().State = EduState::Level0;
        m_hub.Step(2);
        Posts.Clear();
    }
    engine::OrbitCameraRig& Rig() {
        return *m_hub.Engine().GetWorld().FindObjectOfType<engine::OrbitCameraRig>();
    }
    engine::Camera& Camera() { return *Rig().GetCamera(); }
    // The path must exist, because the result is dereferenced without a check.
    const engine::Transform& Find(const std::string& path) {
        return *FindScenePath(m_hub.Engine().GetWorld(), path);
    }
    glm::vec3 At(const std::string& path) { return Find(path).Position(); }
    glm::vec3 Pivot() { return At("TargetLevel0"); }
    // Where the player sees a point of the hub.
    glm::vec2 OnScreen(const glm::vec3& world) {
        const glm::vec3 screen = Camera().WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }
    // The top of island `i`'s ground, beside its characters.
    glm::vec2 IslandPoint(int i) {
        return OnScreen(Find("Island" + std::to_string(i)).TransformPoint({-1.4f, 1.0f, 0.0f}));
    }

    // Queues a touch without running a frame, so that the caller can measure or time the frame by
    // itself.
    void Queue(engine::TouchPhase phase, glm::vec2 at) { m_hub.Device().QueueTouch(0, phase, at); }
    // Down, Move and Up each run one frame, so the hub sees every phase in a frame of its own. A
    // Tap therefore takes two frames.
    void Down(glm::vec2 at) {
        m_hub.Device().QueueTouch(0, engine::TouchPhase::Began, at);
        m_hub.Step();
    }
    void Move(glm::vec2 to) {
        m_hub.Device().QueueTouch(0, engine::TouchPhase::Moved, to);
        m_hub.Step();
    }
    void Up(glm::vec2 at) {
        m_hub.Device().QueueTouch(0, engine::TouchPhase::Ended, at);
        m_hub.Step();
    }
    void Tap(glm::vec2 at) {
        Down(at);
        Up(at);
    }
    void Step(int frames = 1) { m_hub.Step(frames); }
    // Takes effect in the next frame that runs; a test can thus place a key press in the same
    // frame as a finger's move.
    void Key(bool down) { m_hub.Device().QueueKey(engine::KeyCode::Escape, down); }
    // A screen over the middle of the hub: a panel with a widget that takes touches.
    void ShowScreen() {
        engine::World& world = m_hub.Engine().GetWorld();
        engine::GameObject* root = world.CreateGameObject("UiRoot");
        root->AddComponent<engine::UiRoot>();
        engine::GameObject* camera = world.CreateGameObject("UiCamera", &root->GetTransform());
        camera->SetTag("UICamera");
        camera->AddComponent<engine::UiCamera>();
        engine::GameObject* panel = world.CreateGameObject("Screen", &root->GetTransform());
        panel->AddComponent<engine::Panel>();
        engine::GameObject* widget = world.CreateGameObject("Card", &panel->GetTransform());
        widget->AddComponent<Card>()->SetSize({600, 600});
        widget->AddComponent<engine::BoxCollider2D>()->SetSize({600, 600});
        m_hub.Step();
    }
    bool OverScreen(glm::vec2 point) {
        return engine::UiCamera::Main(m_hub.Engine().GetWorld())->IsOverUi(point);
    }
    // Steps until the pan's smoothing has brought the pivot to rest.
    void Settle() { m_hub.Step(600); }

private:
    HubFixture m_hub;

public:
    // Declared after m_hub because members are built in order of declaration and destroyed in
    // reverse: the observer registers once the hub's fixture exists and goes before it does.
    Heard Posts;
};

TEST(EduHubTouch, AReleaseWithinATenthOfAPixelPer480IsATapAndAnyOtherASwipe) {
    struct Case {
        float Moved;
        bool Tap;
    };
    struct Screen {
        int Width;
        int Height;
        std::vector<Case> Cases;
    };
    // 0.225 pixels on a 1080-wide screen, 0.1125 on a 540-wide one.
    const Screen screens[] = {
        {1080, 1920, {{0.0f, true}, {0.2f, true}, {1.0f, false}}},
        {540, 960, {{0.0f, true}, {0.2f, false}, {1.0f, false}}},
    };
    for (const Screen& screen : screens) {
        TouchHub hub(screen.Width, screen.Height);
        for (const Case& c : screen.Cases) {
            SCOPED_TRACE(std::to_string(screen.Width) + " wide, released " + std::to_string(c.Moved) +
                         " px away");
            const glm::vec2 island = hub.IslandPoint(1);
            hub.Down(island);
            // The finger goes from down to up without a move between them. The decision thus rests
            // on the distance between the two points, and no pan offset is posted even when the
            // release counts as a swipe.
            hub.Up(island + glm::vec2(0.0f, c.Moved));
            EXPECT_EQ(HubState().State, c.Tap ? EduState::Level1 : EduState::Level0);
            const std::vector<Post> picks =
                c.Tap ? std::vector<Post>{{MessageType::Edu3DSelectTheme, 1}} : std::vector<Post>{};
            EXPECT_EQ(hub.Posts.Picks, picks);
            EXPECT_EQ(hub.Posts.Resets, 1) << "every release makes the reached point the rest point";
            EXPECT_TRUE(hub.Posts.Offsets.empty()) << "the finger never moved between frames";
            hub.ShowWholeHub();
        }
    }
}

// On this screen 33 pixels make 10 units, with the finger's x going to the hub's x and its y to
// the hub's z. Each offset is measured from where the swipe began: the second move, to (33, -66),
// gives (10, 0, -20) and not the difference from the move before.
TEST(EduHubTouch, ASwipePansTheWholeHubFromWhereItBegan) {
    TouchHub hub;
    const glm::vec3 start = hub.At("Island0/ViewTarget");
    ASSERT_EQ(hub.Pivot(), start);

    const glm::vec2 first(500.0f, 900.0f);
    hub.Down(first);
    for (const glm::vec2 step : {glm::vec2(33, 0), glm::vec2(33, -66), glm::vec2(-66, 99)}) {
        hub.Move(first + step);
    }
    // The release repeats the last move's point, so it adds no fourth offset.
    hub.Up(first + glm::vec2(-66, 99));
    const std::vector<glm::vec3> offsets = {{10, 0, 0}, {10, 0, -20}, {-20, 0, 30}};
    ASSERT_EQ(hub.Posts.Offsets.size(), offsets.size());
    for (std::size_t i = 0; i < offsets.size(); ++i) {
        EXPECT_LT(glm::distance(hub.Posts.Offsets[i], offsets[i]), 1e-4f) << Text(hub.Posts.Offsets[i]);
    }
    hub.Settle();
    // Only the last offset counts for the resting place, since offsets replace one another during
    // a swipe and do not add up.
    const glm::vec3 rest = start + glm::vec3(-20, 0, 30);
    EXPECT_LT(glm::distance(hub.Pivot(), rest), 1e-4f) << Text(hub.Pivot());

    // The next swipe is measured from its own start and adds to the new rest point.
    const glm::vec2 second(200.0f, 300.0f);
    hub.Down(second);
    // The second swipe ends at (-33, 33) from its own start, which is (-10, 0, 10) on top of the
    // earlier rest. If the release had not made the reached point the new rest point, the hub
    // would jump back to the first island before moving.
    hub.Move(second + glm::vec2(0, 33));
    hub.Move(second + glm::vec2(-33, 33));
    hub.Up(second + glm::vec2(-33, 33));
    hub.Settle();
    EXPECT_LT(glm::distance(hub.Pivot(), rest + glm::vec3(-10, 0, 10)), 1e-4f) << Text(hub.Pivot());
    EXPECT_EQ(hub.Posts.Resets, 2);
    EXPECT_TRUE(hub.Posts.Picks.empty());
}

// Checks direction and not distance, because perspective changes how many pixels an island
// travels. On an axis the finger moved along, the signs must match; on the other, the island may
// stray by less than a hundredth of its whole movement.
TEST(EduHubTouch, ADragCarriesTheHubWithTheFinger) {
    TouchHub hub;
    const glm::vec3 island = hub.At("Island0/ViewTarget");
    struct Case {
        const char* Name;
        glm::vec2 Drag;
    };
    for (const Case& c : {Case{"down", {0, -40}}, Case{"right", {40, 0}}, Case{"up and left", {-30, 30}}}) {
        SCOPED_TRACE(c.Name);
        // Measured anew for each drag, because the three drags run on one hub and every pan starts
        // where the last one left it.
        const glm::vec2 before = hub.OnScreen(island);
        const glm::vec2 from(540.0f, 700.0f);
        hub.Down(from);
        hub.Move(from + c.Drag);
        hub.Up(from + c.Drag);
        hub.Settle();
        const glm::vec2 moved = hub.OnScreen(island) - before;
        for (int axis = 0; axis < 2; ++axis) {
            if (c.Drag[axis] == 0.0f) {
                EXPECT_LT(std::abs(moved[axis]), 0.01f * glm::length(moved)) << "axis " << axis;
            } else {
                EXPECT_GT(moved[axis] * c.Drag[axis], 0.0f)
                    << "axis " << axis << ": the island moved by (" << moved.x << ", " << moved.y << ")";
            }
        }
    }
}

// The offset and the reset are still posted in an island's view, once each, but neither the pivot
// nor the camera's target follows. The state stays Level1, which shows that the release was not
// taken for a tap either.
TEST(EduHubTouch, ASwipeInAnIslandsViewMovesNothingButStillEnds) {
    TouchHub hub;
    HubState().State = EduState::Level1;
    hub.Step();
    const glm::vec3 pivot = hub.Pivot();
    const glm::vec3 looked = hub.Rig().Target();
    const glm::vec2 from(400.0f, 800.0f);
    hub.Down(from);
    hub.Move(from + glm::vec2(90, -120));
    hub.Up(from + glm::vec2(90, -120));
    hub.Settle();
    EXPECT_EQ(hub.Posts.Offsets.size(), 1u);
    EXPECT_EQ(hub.Pivot(), pivot);
    EXPECT_EQ(hub.Rig().Target(), looked);
    EXPECT_EQ(hub.Posts.Resets, 1);
    EXPECT_EQ(HubState().State, EduState::Level1);
}

// Three taps in a row on one hub, each aimed through the camera as it stands after the tap before.
// The record is cleared between them so that each checks its own pick and its single click sound.
TEST(EduHubTouch, TappingAnIslandTheSeaAndACharacterThroughTheHubCamera) {
    TouchHub hub;
    hub.Tap(hub.IslandPoint(0));
    EXPECT_EQ(HubState().State, EduState::Level1);
    EXPECT_EQ(hub.Posts.Picks, (std::vector<Post>{{MessageType::Edu3DSelectTheme, 0}}));
    EXPECT_EQ(hub.Posts.Clicks, 1);
    // One more frame lets the camera take up the island's view before the next point is projected
    // through it.
    hub.Step();

    // The sea in front of the island steps back.
    hub.Posts.Clear();
    hub.Tap(hub.OnScreen(hub.At("Island0") + glm::vec3(0.0f, 0.0f, 3.0f)));
    EXPECT_EQ(hub.Posts.Picks, (std::vector<Post>{{MessageType::EduGameLevelMinus, -1}}));
    EXPECT_EQ(hub.Posts.Clicks, 1);

    hub.Posts.Clear();
    // Picking the character itself proves that the hub is still in the island's view after the
    // step-back message: in the whole hub the same tap would pick the character's island instead.
    hub.Tap(hub.OnScreen(hub.Find("Island0/Characters/Slot91").TransformPoint({0.0f, 1.2f, 0.0f})));
    EXPECT_EQ(HubState().State, EduState::Level2);
    EXPECT_EQ(hub.Posts.Picks, (std::vector<Post>{{MessageType::Edu3DSelectCharacter, AlsoFound}}));
    EXPECT_EQ(hub.Posts.Clicks, 1);
}

// The finger goes down and comes up on the same point of island 0, which without the screen in
// front would be a tap that opens the island. The screen has to hold back the whole touch: its
// moves, its release and the reset that goes with the release.
TEST(EduHubTouch, AFingerOnAScreenNeverReachesTheHubButTheBackKeyDoes) {
    TouchHub hub;
    hub.ShowScreen();
    const glm::vec2 island = hub.IslandPoint(0);
    ASSERT_TRUE(hub.OverScreen(island)) << "the screen covers island 0";
    hub.Down(island);
    // The key goes down with the first move and up with the second, so it shares its frames with a
    // touch that the screen swallows. One press gives one back message.
    hub.Key(true);
    hub.Move(island + glm::vec2(30, 0));
    hub.Key(false);
    hub.Move(island + glm::vec2(30, 30));
    hub.Up(island);
    hub.Settle();
    EXPECT_EQ(hub.Posts.BackKeys, 1);
    EXPECT_TRUE(hub.Posts.Offsets.empty());
    EXPECT_EQ(hub.Posts.Resets, 0);
    EXPECT_TRUE(hub.Posts.Picks.empty());
    EXPECT_EQ(HubState().State, EduState::Level0);
    EXPECT_EQ(hub.Pivot(), hub.At("Island0/ViewTarget"));
}

// The first pan and tap may grow the bus's and the device's lists; later ones do not.
TEST(EduHubTouch, PansAndTapsAllocateNothing) {
    TouchHub hub;
    using P = engine::TouchPhase;
    // Plays one pan and one tap, then the smoothing, and returns the allocations of those frames.
    // Touches are queued outside the measured part, so what the queue itself allocates does not
    // count.
    const auto play = [&] {
        long allocations = 0;
        const glm::vec2 from(500.0f, 900.0f);
        // Taken before the pan begins. The pan is small enough for the same pixel to lie on the
        // island still, which the check of the state after the tap confirms.
        const glm::vec2 island = hub.IslandPoint(1);
        const std::pair<P, glm::vec2> touches[] = {{P::Began, from},
                                                   {P::Moved, from + glm::vec2(20, 0)},
                                                   {P::Moved, from + glm::vec2(20, -30)},
                                                   {P::Ended, from + glm::vec2(20, -30)},
                                                   {P::Began, island},
                                                   {P::Ended, island}};
        for (const auto& [phase, at] : touches) {
            hub.Queue(phase, at);
            allocations += AllocationsDuring([&] { hub.Step(); });
        }
        allocations += AllocationsDuring([&] { hub.Settle(); });
        EXPECT_EQ(HubState().State, EduState::Level1) << "the tap found the island";
        // Returns to the whole hub so that the second round starts from the same view and state as
        // the first; it stays outside the count.
        hub.ShowWholeHub();
        return allocations;
    };
    // The first round's count is thrown away, since it includes the growth of lists that keep
    // their capacity.
    play();
    EXPECT_EQ(play(), 0);
}

// HitHappen for each hub view and thing under the finger, on one tagged box in the hub's
// world hit from above.
struct HitCase {
    const char* Name;
    EduState State;
    // A tagged thing; none for the sea ("Landform") or an untagged box.
    std::optional<Edu3DObjectType> Type;
    // An island's or a character's id, depending on Type. In the cases below, island 9 stands for
    // the party and island 8 leads nowhere.
    int Id;
    // Whether PartyData lets a party run. From the whole hub it decides the stage the party view
    // opens in: Preview when due, Result when not.
    bool PartyDue;
    EduState After;
    // The expected posts in order; an empty list demands that nothing was picked.
    std::vector<Post> Picks;
    // Whether the tap makes its one click sound. A tap can click and still change nothing, as on
    // the party in a character's view.
    bool Click;
    // The stage expected afterwards. Each case starts at Closed, so the default means that the tap
    // left it alone.
    PartyState Party = PartyState::Closed;
    // What the tap writes into the player's selection (-1: left alone).
    int SelectTheme = -1;
    int SelectCharacter = -1;
    // Tells the two untagged targets apart when Type is empty: the box tagged "Landform" if true,
    // the plain one if false.
    bool Sea = false;
};

// Calls HitHappen directly with a ray, so the rules of each view are tested without camera, finger
// or an opened hub. Three boxes stand 5 units apart along z, and the ray's position chooses which
// of them is hit. One tagged box plays every island, character, coin pile and machine by having
// its tag rewritten.
TEST(EduInputHitHappen, FollowsTheViewAndTheThingTapped) {
    HubFixture hub;
    Heard heard;
    engine::World& world = hub.Engine().GetWorld();
    engine::GameObject* thing = world.CreateGameObject("Thing");
    thing->AddComponent<engine::BoxCollider>();
    Edu3DObjectTag* tag = thing->AddComponent<Edu3DObjectTag>();
    engine::GameObject* sea = world.CreateGameObject("Sea");
    sea->SetTag("Landform");
    sea->AddComponent<engine::BoxCollider>();
    sea->GetTransform().SetPosition({0.0f, 0.0f, 5.0f});
    engine::GameObject* plain = world.CreateGameObject("Plain");
    plain->AddComponent<engine::BoxCollider>();
    plain->GetTransform().SetPosition({0.0f, 0.0f, -5.0f});
    hub.Step();

    ThemeData& themes = *Data().GetThemeData();
    // The machine cases need one unlocked and one locked island. These checks stop the test at
    // once if the game data no longer provides them, before the table fails in less obvious ways.
    ASSERT_TRUE(themes.CheckUnlockCondition(ThemeType::ThemeCity, true));
    ASSERT_FALSE(themes.CheckUnlockCondition(static_cast<ThemeType>(7), true)) << "island 7 is locked";
    // One character of island 0, which is both selected and start island, and one from elsewhere.
    // The tutorial cases rely on the difference: a start island's character posts a pick,
    // another's changes the view without one.
    const int cityCharacter = 80;
    const int otherCharacter = 10;
    ASSERT_EQ(ThemeOf(cityCharacter), 0);
    ASSERT_NE(ThemeOf(otherCharacter), 0);
    const int otherTheme = ThemeOf(otherCharacter);
    // Differs from the character selected before each tap, so the tutorial's gift of the start
    // character shows in the selection.
    constexpr int StartCharacter = 160;

    using T = Edu3DObjectType;
    using S = EduState;
    using M = MessageType;
    constexpr M Theme = M::Edu3DSelectTheme;
    constexpr M Character = M::Edu3DSelectCharacter;
    constexpr M Coin = M::Edu3DSelectThemeCollectCoin;
    constexpr M Back = M::EduGameLevelMinus;
    // Fields left out at the end of a row keep their defaults, which is why the sea cases spell
    // out the stage and both -1 values to reach Sea. From the machine view, a character or island
    // is written straight into the selection with no post; in the other views the pick is posted.
    const std::vector<HitCase> cases = {
        {"whole hub: a character shows its island",
         S::Level0,
         T::Character,
         otherCharacter,
         true,
         S::Level1,
         {{Theme, otherTheme}},
         true},
        {"whole hub: a coin pile shows its island",
         S::Level0,
         T::CollectCoin,
         3,
         true,
         S::Level1,
         {{Theme, 3}},
         true},
        {"whole hub: an island", S::Level0, T::Island, 4, true, S::Level1, {{Theme, 4}}, true},
        {"whole hub: a machine shows its island",
         S::Level0,
         T::VendingMachine,
         7,
         true,
         S::Level1,
         {{Theme, 7}},
         true},
        {"whole hub: the party when due",
         S::Level0,
         T::Island,
         9,
         true,
         S::Party,
         {},
         true,
         PartyState::Preview},
        {"whole hub: the party not due",
         S::Level0,
         T::Island,
         9,
         false,
         S::Party,
         {},
         true,
         PartyState::Result},
        {"whole hub: no island 8", S::Level0, T::Island, 8, true, S::Level0, {}, true},
        {"whole hub: the sea",
         S::Level0,
         std::nullopt,
         0,
         true,
         S::Level0,
         {},
         false,
         PartyState::Closed,
         -1,
         -1,
         true},
        {"island: a character",
         S::Level1,
         T::Character,
         cityCharacter,
         true,
         S::Level2,
         {{Character, cityCharacter}},
         true},
        {"island: a coin pile", S::Level1, T::CollectCoin, 2, true, S::Level1, {{Coin, 2}}, true},
        {"island: another island", S::Level1, T::Island, 5, true, S::Level1, {{Theme, 5}}, true},
        {"island: the party", S::Level1, T::Island, 9, false, S::Party, {}, true, PartyState::Result},
        {"island: an unlocked machine",
         S::Level1,
         T::VendingMachine,
         0,
         true,
         S::VendingMachine,
         {{Theme, 0}},
         true},
        {"island: a locked machine", S::Level1, T::VendingMachine, 7, true, S::Level1, {}, true},
        {"island: the sea steps back",
         S::Level1,
         std::nullopt,
         0,
         true,
         S::Level1,
         {{Back, -1}},
         true,
         PartyState::Closed,
         -1,
         -1,
         true},
        {"island: an untagged thing", S::Level1, std::nullopt, 0, true, S::Level1, {}, false},
        {"character: another character",
         S::Level2,
         T::Character,
         otherCharacter,
         true,
         S::Level2,
         {{Character, otherCharacter}},
         true},
        {"character: a coin pile", S::Level2, T::CollectCoin, 1, true, S::Level2, {{Coin, 1}}, true},
        {"character: an island", S::Level2, T::Island, 6, true, S::Level1, {{Theme, 6}}, true},
        {"character: not the party", S::Level2, T::Island, 9, true, S::Level2, {}, true},
        {"character: an unlocked machine",
         S::Level2,
         T::VendingMachine,
         0,
         true,
         S::VendingMachine,
         {{Theme, 0}},
         true},
        {"character: the sea steps back",
         S::Level2,
         std::nullopt,
         0,
         true,
         S::Level2,
         {{Back, -1}},
         true,
         PartyState::Closed,
         -1,
         -1,
         true},
        {"machine: a character, selected quietly",
         S::VendingMachine,
         T::Character,
         otherCharacter,
         true,
         S::Level2,
         {},
         true,
         PartyState::Closed,
         -1,
         otherCharacter},
        {"machine: an island, selected quietly",
         S::VendingMachine,
         T::Island,
         3,
         true,
         S::Level1,
         {},
         true,
         PartyState::Closed,
         3},
        {"machine: not the party", S::VendingMachine, T::Island, 9, true, S::VendingMachine, {}, true},
        {"machine: a coin pile", S::VendingMachine, T::CollectCoin, 0, true, S::VendingMachine, {}, true},
        {"machine: a machine", S::VendingMachine, T::VendingMachine, 0, true, S::VendingMachine, {}, true},
        {"machine: the sea steps back",
         S::VendingMachine,
         std::nullopt,
         0,
         true,
         S::VendingMachine,
         {{Back, -1}},
         true,
         PartyState::Closed,
         -1,
         -1,
         true},
        {"tutorial hub: the start island",
         S::TutorialLevel0,
         T::Island,
         0,
         true,
         S::TutorialLevel1,
         {{Theme, 0}},
         true},
        {"tutorial hub: another island", S::TutorialLevel0, T::Island, 2, true, S::TutorialLevel1, {}, true},
        {"tutorial hub: the party picks island 0",
         S::TutorialLevel0,
         T::Island,
         9,
         true,
         S::TutorialLevel0,
         {{Theme, 0}},
         true},
        {"tutorial hub: a start island's character",
         S::TutorialLevel0,
         T::Character,
         cityCharacter,
         true,
         S::TutorialLevel1,
         {{Theme, 0}},
         true},
        {"tutorial hub: another island's character",
         S::TutorialLevel0,
         T::Character,
         otherCharacter,
         true,
         S::TutorialLevel1,
         {},
         true},
        {"tutorial hub: a coin pile",
         S::TutorialLevel0,
         T::CollectCoin,
         0,
         true,
         S::TutorialLevel1,
         {{Theme, 0}},
         true},
        {"tutorial island: a character gives the start character",
         S::TutorialLevel1,
         T::Character,
         otherCharacter,
         true,
         S::TutorialLevel2,
         {{Character, StartCharacter}},
         true,
         PartyState::Closed,
         -1,
         StartCharacter},
        {"tutorial island: an island gives the start character",
         S::TutorialLevel1,
         T::Island,
         1,
         true,
         S::TutorialLevel2,
         {{Character, StartCharacter}},
         true,
         PartyState::Closed,
         -1,
         StartCharacter},
        {"tutorial island: not the party",
         S::TutorialLevel1,
         T::Island,
         9,
         true,
         S::TutorialLevel1,
         {},
         true},
        {"tutorial island: a coin pile",
         S::TutorialLevel1,
         T::CollectCoin,
         0,
         true,
         S::TutorialLevel1,
         {},
         true},
        {"prepare: nothing", S::LevelPrepare, T::Island, 1, true, S::LevelPrepare, {}, true},
        {"party: nothing", S::Party, T::Character, otherCharacter, true, S::Party, {}, true},
        {"run start: nothing", S::RunStart, T::Island, 1, true, S::RunStart, {}, true},
        {"tutorial character: nothing", S::TutorialLevel2, T::Island, 1, true, S::TutorialLevel2, {}, true},
        {"tutorial character: not the sea",
         S::TutorialLevel2,
         std::nullopt,
         0,
         true,
         S::TutorialLevel2,
         {},
         false,
         PartyState::Closed,
         -1,
         -1,
         true},
    };
    EduInputManager input(world);
    GameData& game = hub.Game();
    PartyData& party = *Data().GetPartyData();
    for (const HitCase& c : cases) {
        SCOPED_TRACE(c.Name);
        EduStateManager& state = HubState();
        state.State = c.State;
        state.PartyState = PartyState::Closed;
        // Reset makes a party due and moving on to the next one makes it not due. Both are set in
        // every round because the party data outlives a case, and the check below confirms the
        // outcome.
        if (c.PartyDue) {
            party.Reset();
        } else {
            party.ChangeToNextParty({20, 21, 30}, false);
        }
        ASSERT_EQ(party.CanRunParty(), c.PartyDue);
        // Restores the selection before each tap, since a case may have written to it. Starting
        // values of 0 and cityCharacter are also what the final checks expect when a case leaves
        // the selection alone.
        game.SelectThemeId = 0;
        game.SelectCharacterId = cityCharacter;
        game.StartThemeId = 0;
        game.StartCharacterId = StartCharacter;
        // Cleared after the set-up, so that only posts from the tap itself are compared.
        heard.Clear();
        // Without a type the tag keeps the last case's values, which does no harm because the ray
        // then misses the tagged box.
        if (c.Type) {
            tag->Type = *c.Type;
            tag->Id = c.Id;
        }
        // The tagged box is at the origin, the sea at z = 5 and the plain box at z = -5. The ray
        // starts 10 units above the chosen one and points straight down, for the sea from (0, 10,
        // 5).
        const glm::vec3 aim = c.Type ? glm::vec3(0, 0, 0) : c.Sea ? glm::vec3(0, 0, 5) : glm::vec3(0, 0, -5);
        input.HitHappen(engine::Ray{aim + glm::vec3(0, 10, 0), {0, -1, 0}});

        EXPECT_EQ(state.State, c.After);
        EXPECT_EQ(state.PartyState, c.Party);
        EXPECT_EQ(heard.Picks, c.Picks);
        EXPECT_EQ(heard.Clicks, c.Click ? 1 : 0);
        // A value of -1 in the table means unchanged. Tapping island 4 in the whole hub posts a
        // pick of 4 but leaves SelectThemeId at 0, while tapping island 3 in the machine view
        // posts nothing and sets it to 3.
        EXPECT_EQ(game.SelectThemeId, c.SelectTheme < 0 ? 0 : c.SelectTheme);
        EXPECT_EQ(game.SelectCharacterId, c.SelectCharacter < 0 ? cityCharacter : c.SelectCharacter);
    }
}

// A listener that reacts to a pick may read the hub's state, so it must already find the new view
// there. The test reads the state from inside the handler, where a check made after the call could
// not tell the order.
TEST(EduInputHitHappen, TheViewIsWrittenBeforeThePickIsPosted) {
    HubFixture hub;
    engine::World& world = hub.Engine().GetWorld();
    engine::GameObject* island = world.CreateGameObject("Island");
    island->AddComponent<engine::BoxCollider>();
    Edu3DObjectTag* tag = island->AddComponent<Edu3DObjectTag>();
    tag->Type = Edu3DObjectType::Island;
    tag->Id = 2;
    hub.Step();
    struct Seen final : NormalObserver {
        Seen() {
            AddEventHandler(MessageType::Edu3DSelectTheme,
                            EventHandler::Of<MessageType::Edu3DSelectTheme, &Seen::On>(this));
        }
        void On(Edu3DSelectEventArgs&) { During = HubState().State; }
        // Begins as a view that is neither the old nor the expected one. If the pick were never
        // posted, the value would stay LevelPrepare and the test would fail; if it were posted too
        // early, it would be Level0.
        EduState During = EduState::LevelPrepare;
    } seen;
    HubState().State = EduState::Level0;
    EduInputManager(world).HitHappen(engine::Ray{{0, 10, 0}, {0, -1, 0}});
    EXPECT_EQ(seen.During, EduState::Level1);
}

} // namespace
