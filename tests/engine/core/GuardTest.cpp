// The guard around game callbacks: a failing callback is logged and the frame goes on;
// content errors always stop the game; tests can make every failure fatal.
#include "engine/Backend.h"
#include "engine/EngineFixture.h"
#include "engine/assets/ContentError.h"
#include "engine/core/World.h"
#include "engine/routine/Routine.h"

#include <algorithm>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace enginetest {
namespace {

using ::testing::ElementsAreArray;

// A recorder whose chosen callback throws after it has been noted.
class Thrower final : public Recorder {
public:
    // Static because AddComponent<Thrower>() passes the constructor nothing, so the callback to
    // fail has to reach it from outside. It must be set before a Thrower is created.
    static std::string& Target() {
        static std::string target;
        return target;
    }
    // What the chosen callback throws, kept as a function so that the test decides the exception's
    // type.
    static std::function<void()>& Throw() {
        static std::function<void()> thrower;
        return thrower;
    }
    Thrower() {
        // Target() is read once, at construction, while Throw() is looked up each time the
        // callback runs. Registering in the constructor means the hook is in place even for Awake,
        // the first callback.
        On(Target(), [](Recorder&) { Throw()(); });
    }
};

// Picks one object's lines out of the shared journal, in order, and cuts off the name: for "Bomb",
// the line "Bomb.Start" becomes "Start". The dot is part of the prefix, so a name that merely
// begins with the same letters does not match.
std::vector<std::string> LinesOf(const std::vector<std::string>& journal, const std::string& who) {
    std::vector<std::string> lines;
    for (const std::string& line : journal) {
        if (line.rfind(who + ".", 0) == 0) {
            lines.push_back(line.substr(who.size() + 1));
        }
    }
    return lines;
}

// The parameter is the journal text of the callback that is to fail, with its arguments where it
// has any.
class EngineGuard : public EngineTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Comes after the base SetUp, so nothing set there can override it. With failures fatal,
        // the exception would leave Step() and there would be no later callbacks to compare.
        engine::Guard::SetFatal(false);
        Thrower::Target() = GetParam();
        Thrower::Throw() = [] { throw std::runtime_error("boom"); };
    }
};

// Two frames, a focus change, a third frame that destroys the thrower.
TEST_P(EngineGuard, LogsTheFailureWithTypeAndObjectAndEveryoneElseCarriesOn) {
    // The thrower sits between two plain recorders, so the test sees both the one added earlier
    // and the one added later carry on.
    AddRecorder("Before");
    World().CreateGameObject("Bomb")->AddComponent<Thrower>();
    AddRecorder("After");
    Step();
    // Queued between frames and delivered by the next Step(), where the expected journal has it
    // ahead of that frame's FixedUpdate.
    static_cast<engine::HeadlessBackend&>(Engine().Device()).QueueFocusChange(false);
    Step();
    // Only requests the destruction: the object still gets the third frame's updates, and
    // OnDisable and OnDestroy follow them.
    World().Destroy(World().Find("Bomb"));
    Step();

    const std::vector<std::string> journal = TakeJournal();
    // Awake, OnEnable and Start appear once, then three rounds of updates with the focus change
    // between the first and the second.
    const std::vector<std::string> frames = {"Awake",
                                             "OnEnable",
                                             "Start",
                                             "FixedUpdate",
                                             "Update",
                                             "LateUpdate",
                                             "OnApplicationFocus(false)",
                                             "FixedUpdate",
                                             "Update",
                                             "LateUpdate",
                                             "FixedUpdate",
                                             "Update",
                                             "LateUpdate"};
    std::vector<std::string> bomb = frames;
    bomb.insert(bomb.end(), {"OnDisable", "OnDestroy"});
    EXPECT_THAT(LinesOf(journal, "Before"), ElementsAreArray(frames));
    EXPECT_THAT(LinesOf(journal, "After"), ElementsAreArray(frames));
    EXPECT_THAT(LinesOf(journal, "Bomb"), ElementsAreArray(bomb))
        << "the failing behaviour keeps its lifecycle";

    // The log names the callback without its arguments: "OnApplicationFocus(false)" becomes
    // "OnApplicationFocus". For a name with no bracket, find gives npos and substr keeps it whole.
    const std::string callback = std::string(GetParam()).substr(0, std::string(GetParam()).find('('));
    const std::string line = "exception in Thrower." + callback + " of 'Bomb': boom";
    // One log line is due for each time the callback ran: three for "Update", one for "Awake". The
    // count uses the full parameter, since the journal's lines keep the arguments.
    EXPECT_EQ(engine::Log::Count(line),
              static_cast<std::size_t>(std::count(bomb.begin(), bomb.end(), GetParam())));
}

INSTANTIATE_TEST_SUITE_P(Callbacks, EngineGuard,
                         ::testing::Values("Awake", "OnEnable", "Start", "FixedUpdate", "Update",
                                           "LateUpdate", "OnApplicationFocus(false)", "OnDisable",
                                           "OnDestroy"),
                         [](const auto& info) {
                             std::string name = info.param;
                             // A test name may not contain brackets, so the arguments are dropped
                             // here too.
                             return name.substr(0, name.find('('));
                         });

using EngineGuardRules = EngineTest;

TEST_F(EngineGuardRules, AnExceptionOfNoStandardTypeIsLoggedAsUnknown) {
    engine::Guard::SetFatal(false);
    Recorder* r = AddRecorder("Odd");
    // An int has no what(), so the guard can report only that something was thrown, along with the
    // callback and the object.
    r->On("Update", [](Recorder&) { throw 42; });
    Step();
    EXPECT_TRUE(engine::Log::Contains("exception in EngineRecorder.Update of 'Odd': unknown exception"));
}

// Does not call SetFatal, so it also relies on failures being fatal by the time the fixture is set
// up; the tests that want them logged have to switch that off.
TEST_F(EngineGuardRules, WhenFatalTheExceptionLeavesTheFrame) {
    Recorder* r = AddRecorder("A");
    r->On("Update", [](Recorder&) { throw std::runtime_error("boom"); });
    EXPECT_THROW(Step(), std::runtime_error);
}

// The wait comes first, so the error is thrown when the frame loop resumes the routine and not
// while StartRoutine is being called.
engine::Routine ThrowsContent() {
    co_await engine::WaitForNextFrame();
    throw engine::ContentError("content/X.json: field 'Speed' is missing");
}

// Arrange plants the error at one place on the recorder, and the test body then runs a single
// frame whatever the place is.
struct ContentCase {
    const char* Name;
    std::function<void(EngineTest&, Recorder&)> Arrange;
};

class EngineContentErrorEscapes : public EngineTest, public ::testing::WithParamInterface<ContentCase> {};

TEST_P(EngineContentErrorEscapes, EvenWhenFailuresAreNotFatal) {
    engine::Guard::SetFatal(false);
    Recorder* r = AddRecorder("A");
    GetParam().Arrange(*this, *r);
    // A try block instead of EXPECT_THROW, because the message must arrive unchanged as well. An
    // exception of another type is not caught here and fails the test by leaving it.
    try {
        Engine().Step();
        ADD_FAILURE() << "the content error was swallowed";
    } catch (const engine::ContentError& e) {
        EXPECT_STREQ(e.what(), "content/X.json: field 'Speed' is missing");
    }
}

// Covers the two ways game code gets run here: a callback invoked by the frame, and a routine
// resumed by it.
INSTANTIATE_TEST_SUITE_P(
    Places, EngineContentErrorEscapes,
    ::testing::Values(ContentCase{"Update",
                                  [](EngineTest&, Recorder& r) {
                                      r.On("Update", [](Recorder&) {
                                          throw engine::ContentError(
                                              "content/X.json: field 'Speed' is missing");
                                      });
                                  }},
                      ContentCase{"Routine",
                                  [](EngineTest&, Recorder& r) { r.StartRoutine(ThrowsContent()); }}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
} // namespace enginetest
