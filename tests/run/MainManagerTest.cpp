// The run-scene driver on recorder managers: the loading routine's frames, GamePlay once
// per load, the tick order, a replay in place, the theme change's steps and the pause on
// a focus loss. Every recorder writes its calls, with the frame, into one journal.
#include "run/MainManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"
#include "frame/bus/NotificationCenter.h"
#include "pools/PoolManager.h"
#include "run/state/RunStateManager.h"
#include "support/BareGame.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <iterator>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

namespace {

// Records what the driver does as a flat list of entries, each with a call name, a manager slot
// and the frame number, and compares that list with the expected one. The fixture swaps the
// manager table and the theme change steps for recorders that write to one shared journal. A test
// opens the driver, steps to GamePlay, notes the journal's length, acts, and looks at what was
// added since. Order within a frame is read from the position in the journal, as the frame number
// alone cannot tell it.
struct Entry {
    std::string Call;
    int Manager = -1;
    std::uint64_t Frame = 0;
    bool operator==(const Entry&) const = default;
    friend void PrintTo(const Entry& e, std::ostream* os) {
        *os << e.Call << " " << e.Manager << " @" << e.Frame;
    }
};

// One journal serves the whole process, because the captureless lambdas and the managers made by
// the factory have no way to reach the fixture. It outlives each test, so SetUp clears it.
std::vector<Entry>& Journal() {
    static std::vector<Entry> journal;
    return journal;
}

// Manager stays -1 for calls that belong to no slot, such as bus messages and theme steps.
void Note(std::string call, int manager = -1) {
    Journal().push_back({std::move(call), manager, engine::Time::Frame()});
}

// Keeps to the managers' contract: no tick while not initialised.
template <int Slot>
class Recorder final : public BaseManager {
public:
    // Written from the constructor, so the entry's frame is the one in which the driver had the
    // manager built.
    Recorder() { Note("Create", Slot); }
    void Awake() override {
        m_hasInit = false;
        Note("Awake", Slot);
    }
    void Init() override {
        m_hasInit = true;
        Note("Init", Slot);
    }
    void Update() override {
        // Between Reset and the next Init a tick leaves no entry, so the journal shows only ticks
        // that reach an initialised manager.
        if (m_hasInit) {
            Note("Update", Slot);
        }
    }
    void Reset() override {
        m_hasInit = false;
        Note("Reset", Slot);
    }
    void Destory() override { Note("Destory", Slot); }
};

// Marks the update phase of each frame in the journal, between the start and end phases.
class UpdatePhaseMark final : public engine::Behaviour {
public:
    void Update() override { Note("UpdatePhase"); }
};

struct Messages {
    void Play() { Note("GamePlay"); }
    void Pause() { Note("GamePause"); }
    void FinishTheme() { Note("FinishChangeTheme"); }
};

// Counts down the theme elements still to come; a test sets it just before ChangeTheme.
int g_themeElements = 0;

class Driver : public ::testing::Test {
protected:
    void SetUp() override {
        Journal().clear();
        g_themeElements = 0;
        ClassFactory& tables = m_game.Game().Factory();
        // The table is emptied first, so that only the recorders in slots 0 to 7 are built and
        // none of the shipped managers.
        tables.BaseManagers = {};
        tables.BaseManagers.Register<Recorder<0>>(0);
        tables.BaseManagers.Register<Recorder<1>>(1);
        tables.BaseManagers.Register<Recorder<2>>(2);
        tables.BaseManagers.Register<Recorder<3>>(3);
        tables.BaseManagers.Register<Recorder<4>>(4);
        tables.BaseManagers.Register<Recorder<5>>(5);
        tables.BaseManagers.Register<Recorder<6>>(6);
        tables.BaseManagers.Register<Recorder<7>>(7);
        // The recorders are not the shipped manager classes, and GetManager throws for a wrong
        // class, so the reference hooks are cleared for these tests.
        MainManager::SetRunRefs(nullptr);
        MainManager::SetCourseRefs(nullptr);
        // The table is reached through a static function and outlives the fixture. Filling it anew
        // here undoes the test that empties it.
        MainManager::ThemeChangeTable() = {
            .CharacterUpdateTheme = [](MainManager&) { Note("CharacterUpdateTheme"); },
            .StartChangeTheme = [](MainManager&) { Note("StartChangeTheme"); },
            .UpdateTheme =
                [](MainManager&) {
                    Note("UpdateTheme");
                    // The old value is tested and then lowered, so n elements give n + 1 calls.
                    // With 1, the first call returns true and leaves 0; the second returns false.
                    return g_themeElements-- > 0;
                },
            .CameraUpdateTheme = [](MainManager&) { Note("CameraUpdateTheme"); },
        };
        INotificationCenter& bus = m_game.Bus();
        bus.AddEventHandler(MessageType::GamePlay, EventHandler::Of<&Messages::Play>(&m_messages));
        bus.AddEventHandler(MessageType::GamePause, EventHandler::Of<&Messages::Pause>(&m_messages));
        bus.AddEventHandler(MessageType::FinishChangeTheme,
                            EventHandler::Of<&Messages::FinishTheme>(&m_messages));
    }

    engine::World& World() { return m_game.Engine().GetWorld(); }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            m_game.Engine().Step();
        }
    }

    // A pool manager with `pools` one-copy pools and the driver, on their own objects.
    MainManager& Open(int pools, bool markPhases = false) {
        World().CreateGameObject("PoolRoot");
        auto* poolManager = World().CreateGameObject("PoolManager")->AddComponent<PoolManager>();
        for (int i = 0; i < pools; ++i) {
            PrefabPoolParameter parameter;
            // Each pool gets an id of its own, bomb0, bomb1 and so on, though all hold the same
            // prefab.
            parameter.Id = "bomb" + std::to_string(i);
            parameter.BelongType = ObjectType::Effect;
            parameter.ContainPrefab = "Prefab/Effect/bombEffect";
            parameter.ContainNumber = 1;
            poolManager->Config.AllPrefabPoolParameters.push_back(parameter);
        }
        if (markPhases) {
            World().CreateGameObject("Phases")->AddComponent<UpdatePhaseMark>();
        }
        return *World().CreateGameObject("MainManager")->AddComponent<MainManager>();
    }

    // Steps until GamePlay has been posted; its frame.
    std::uint64_t StepToPlay() {
        for (int i = 0; i < 100; ++i) {
            Step();
            if (const Entry* play = Find("GamePlay")) {
                // The frame is copied out at once, because the pointer from Find goes stale when
                // the journal grows.
                return play->Frame;
            }
        }
        throw std::runtime_error("no GamePlay in 100 frames");
    }

    // Gives the earliest match, or null if there is none. The pointer is good only until the next
    // entry is written.
    static const Entry* Find(const std::string& call, int manager = -1) {
        const auto found = std::find_if(Journal().begin(), Journal().end(), [&](const Entry& e) {
            return e.Call == call && e.Manager == manager;
        });
        return found == Journal().end() ? nullptr : &*found;
    }
    static std::vector<Entry> Calls(const std::string& call) {
        std::vector<Entry> calls;
        std::copy_if(Journal().begin(), Journal().end(), std::back_inserter(calls),
                     [&](const Entry& e) { return e.Call == call; });
        return calls;
    }
    // Returns a copy of the entries from index on; callers pass the journal's size taken before
    // the action under test.
    static std::vector<Entry> Since(std::size_t index) {
        return {Journal().begin() + static_cast<std::ptrdiff_t>(index), Journal().end()};
    }

    BareGame m_game;
    Messages m_messages;
};

// The driver's first step runs as it starts in frame 1, before that frame's update phase,
// and every later step at the end of one frame. Without pools: manager 0 in that first
// step, managers 1 to 7 in frames 1 to 7, the references in 8, the Awakes in 9 to 16, the
// Inits in 17 to 24, one idle and one collection frame, GamePlay in frame 27. Each pool
// takes one step first and so delays all of it by one frame.
class DriverLoading : public Driver, public ::testing::WithParamInterface<int> {};

TEST_P(DriverLoading, TakesOneStepPerFrameAndPostsGamePlayOnce) {
    const int pools = GetParam();
    // The frame in which manager 1 is created: 1 without pools, 4 with three. The other frames are
    // counted from it, so GamePlay falls in frame 27 or 30.
    const std::uint64_t start = 1 + static_cast<std::uint64_t>(pools);
    MainManager& main = Open(pools, true);

    EXPECT_EQ(StepToPlay(), start + 26);
    EXPECT_TRUE(main.NeedUpdate);
    for (int slot = 0; slot < 8; ++slot) {
        const auto s = static_cast<std::uint64_t>(slot);
        ASSERT_NE(Find("Create", slot), nullptr);
        // Without pools start is 1, so slot 0 would come out as frame 0 and is raised to 1, the
        // frame it shares with slot 1. With three pools slot 0 is created in frame 3 and slot 7 in
        // frame 10.
        EXPECT_EQ(Find("Create", slot)->Frame, std::max<std::uint64_t>(1, start - 1 + s)) << slot;
        EXPECT_EQ(Find("Awake", slot)->Frame, start + 8 + s) << slot;
        EXPECT_EQ(Find("Init", slot)->Frame, start + 16 + s) << slot;
    }
    // Both entries can carry frame 1, so their places in the journal decide which came first.
    const auto firstUpdatePhase = std::find(Journal().begin(), Journal().end(), Entry{"UpdatePhase", -1, 1});
    const auto firstCreate = std::find(Journal().begin(), Journal().end(), *Find("Create", 0));
    // With one pool, manager 0 is still created in frame 1 but at its end, after the mark, so the
    // comparison must then be false.
    EXPECT_EQ(firstCreate < firstUpdatePhase, pools == 0) << "manager 0 in the driver's first step";
    // Entries are written in time order, so checking the first Update covers all later ones.
    EXPECT_TRUE(Calls("Update").empty() || Calls("Update").front().Frame > start + 26)
        << "nothing ticks before GamePlay";

    Step(3);
    main.Reset();
    Step(3);
    EXPECT_EQ(Calls("GamePlay").size(), 1u) << "a replay does not post GamePlay";
    EXPECT_EQ(Calls("Awake").size(), 8u) << "nor wake the managers again";
}

INSTANTIATE_TEST_SUITE_P(Pools, DriverLoading, ::testing::Values(0, 1, 3),
                         [](const auto& info) { return std::to_string(info.param) + "Pools"; });

TEST_F(Driver, TicksTheManagersInTheirFixedOrderEveryFrame) {
    Open(0);
    StepToPlay();
    const std::size_t mark = Journal().size();
    Step(2);
    std::vector<Entry> expected;
    // The last entry before the mark is from the frame just stepped. If that is 27, the expected
    // entries are slots 0 to 7 in frame 28, then again in frame 29.
    for (const std::uint64_t frame : {Journal()[mark - 1].Frame + 1, Journal()[mark - 1].Frame + 2}) {
        for (int slot = 0; slot < 8; ++slot) {
            expected.push_back({"Update", slot, frame});
        }
    }
    EXPECT_EQ(Since(mark), expected);
}

TEST_F(Driver, AReplayResetsEveryManagerBeforeAnyStartsAgainAndTheTickGoesOn) {
    MainManager& main = Open(0);
    StepToPlay();
    Step();
    const std::size_t mark = Journal().size();
    main.Reset();
    // No frame is stepped between Reset and this reading, so the expected list demands that all
    // sixteen calls happen inside Reset itself.
    const std::uint64_t frame = engine::Time::Frame();
    std::vector<Entry> expected;
    // The outer loop runs over the calls: eight Resets, then eight Inits. A driver that reset and
    // started each manager in turn would fail.
    for (const char* call : {"Reset", "Init"}) {
        for (int slot = 0; slot < 8; ++slot) {
            expected.push_back({call, slot, frame});
        }
    }
    EXPECT_EQ(Since(mark), expected);
    EXPECT_TRUE(main.NeedUpdate);
    Step();
    // The inner parentheses keep the commas in the braces from being read as further macro
    // arguments.
    EXPECT_EQ(Calls("Update").back(), (Entry{"Update", 7, frame + 1}));

    const std::size_t leave = Journal().size();
    main.DestoryManagers();
    // The size is asserted first because the loop indexes eight entries.
    ASSERT_EQ(Since(leave).size(), 8u);
    for (int slot = 0; slot < 8; ++slot) {
        EXPECT_EQ(Since(leave)[static_cast<std::size_t>(slot)].Call, "Destory");
        EXPECT_EQ(Since(leave)[static_cast<std::size_t>(slot)].Manager, slot);
    }
}

// The frame after the call restyles the queue; the next starts the theme elements, one
// per frame; the camera follows in the frame the elements are done, and the frame after
// posts FinishChangeTheme. No element at all still moves the camera and finishes.
class DriverThemeChange : public Driver, public ::testing::WithParamInterface<int> {};

TEST_P(DriverThemeChange, RunsItsStepsOnePerFrameAndFinishes) {
    const int elements = GetParam();
    MainManager& main = Open(0);
    StepToPlay();
    g_themeElements = elements;
    const std::uint64_t called = engine::Time::Frame();
    // Taken before ChangeTheme, so a step that ran at once inside the call would also appear in
    // the comparison.
    const std::size_t mark = Journal().size();
    main.ChangeTheme();
    // FinishChangeTheme is due 3 + elements frames after the call; the extra frame would catch a
    // step too many. With 3 elements and a call in frame 27, it is due in frame 33 and the
    // stepping ends at 34.
    Step(4 + elements);
    std::vector<Entry> expected{{"CharacterUpdateTheme", -1, called + 1},
                                {"StartChangeTheme", -1, called + 2}};
    // Runs once more than there are elements, for the last call that returns false. With 3
    // elements called in frame 27, UpdateTheme is expected in frames 29 to 32 and the camera in
    // 32.
    for (int i = 0; i <= elements; ++i) {
        expected.push_back({"UpdateTheme", -1, called + 2 + static_cast<std::uint64_t>(i)});
    }
    const std::uint64_t last = called + 2 + static_cast<std::uint64_t>(elements);
    expected.push_back({"CameraUpdateTheme", -1, last});
    expected.push_back({"FinishChangeTheme", -1, last + 1});
    std::vector<Entry> themeCalls = Since(mark);
    // The managers go on ticking during the change, so their Update entries are taken out first.
    // Whole names are compared, so UpdateTheme stays in.
    std::erase_if(themeCalls, [](const Entry& e) { return e.Call == "Update"; });
    EXPECT_EQ(themeCalls, expected);
    EXPECT_TRUE(main.NeedUpdate) << "a theme change leaves the tick on";
}

INSTANTIATE_TEST_SUITE_P(Elements, DriverThemeChange, ::testing::Values(0, 1, 3),
                         [](const auto& info) { return std::to_string(info.param) + "Elements"; });

TEST_F(Driver, AnEmptyThemeChangeTableStillFinishes) {
    MainManager& main = Open(0);
    StepToPlay();
    // Cleared only after SetUp has filled it, so each of the four steps is empty when the change
    // begins.
    MainManager::ThemeChangeTable() = {};
    main.ChangeTheme();
    // Three frames are just enough with no elements: one to restyle, one for the start, elements
    // and camera, one to post the message.
    Step(3);
    EXPECT_EQ(Calls("FinishChangeTheme").size(), 1u);
}

// State is forced on the run before the focus is lost, Loaded says whether GamePlay has been
// posted by then, and Pauses is the expected outcome.
struct FocusCase {
    const char* Name;
    RunGameStateType State;
    bool Loaded;
    bool Pauses;
    friend void PrintTo(const FocusCase& c, std::ostream* os) { *os << c.Name; }
};

class DriverFocus : public Driver, public ::testing::WithParamInterface<FocusCase> {};

TEST_P(DriverFocus, OnlyAFocusLossInPlayPausesTheRun) {
    const FocusCase& c = GetParam();
    Open(0);
    if (c.Loaded) {
        StepToPlay();
    } else {
        // Five frames end while managers are still being created, long before GamePlay in frame
        // 27.
        Step(5);
    }
    // Written after the stepping, so it replaces whatever state loading left. WhileLoading uses
    // Play too, which leaves the unfinished load as the only reason not to pause.
    RunStateManager::Current().Game->State = c.State;
    // The cast is not checked at run time, so it relies on BareGame running on the headless
    // device.
    auto& device = static_cast<engine::HeadlessBackend&>(m_game.Engine().Device());
    device.QueueFocusChange(false);
    // The focus change is only queued above; this frame delivers it.
    Step();
    EXPECT_EQ(Calls("GamePause").size(), c.Pauses ? 1u : 0u);
    device.QueueFocusChange(true);
    Step();
    // The count covers the whole test, so after a pause in Play it must still be 1 here.
    EXPECT_EQ(Calls("GamePause").size(), c.Pauses ? 1u : 0u) << "focus coming back does nothing";
}

INSTANTIATE_TEST_SUITE_P(
    States, DriverFocus,
    ::testing::Values(FocusCase{"WhileLoading", RunGameStateType::Play, false, false},
                      FocusCase{"Prepare", RunGameStateType::Prepare, true, false},
                      FocusCase{"Play", RunGameStateType::Play, true, true},
                      FocusCase{"ThemeChange", RunGameStateType::ThemeChange, true, false},
                      FocusCase{"Pause", RunGameStateType::Pause, true, false},
                      FocusCase{"ReliveAnswer", RunGameStateType::ReliveAnswer, true, false},
                      FocusCase{"BeforeScore", RunGameStateType::BeforeScore, true, false},
                      FocusCase{"Score", RunGameStateType::Score, true, false}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(Driver, GetManagerGivesTheTypedEntryAndRefusesAnotherClass) {
    MainManager& main = Open(0);
    StepToPlay();
    // The Ai type has to lead to slot 2, where SetUp registered Recorder<2>.
    EXPECT_NE(main.GetManager<Recorder<2>>(BaseManagerType::Ai), nullptr);
    EXPECT_THROW(main.GetManager<Recorder<3>>(BaseManagerType::Ai), std::bad_cast);
    EXPECT_EQ(main.Microphone, nullptr) << "no microphone manager in the recorder table";
}

} // namespace
