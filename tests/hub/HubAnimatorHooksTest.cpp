// The hub's animator hooks, each played through a controller file written for the test:
// a look's hand-over writes "state" when its state is entered and when it is left, and
// writes nothing for -1000; the models' selected clip clears "trigger" on entry, so it
// plays once per selection; the stone elephant's clip events ask for the loading screen
// and then for the run, once each.
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "frame/bus/NotificationCenter.h"
#include "frame/context/GameContext.h"
#include "support/Must.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>

namespace {

using nlohmann::json;

// Bounds the waiting, so a transition that never happens ends in a failed check instead of an
// endless loop.
constexpr int FrameLimit = 120;

class HubAnimatorHooks : public ::testing::Test {
protected:
    HubAnimatorHooks() : m_world(Options()) { m_world.AttachGame(); }

    // Static because the constructor calls it to build m_world, before any member exists.
    static TestWorld::Options Options() {
        TestWorld::Options options;
        options.Generated = TestWorld::Root::Scratch;
        return options;
    }

    // An object playing `controller`, written as "Animators/<name>", with these components.
    engine::Animator& Play(const std::string& name, const json& controller, json components = json::array()) {
        m_world.WriteGenerated("Animators/" + name + ".json", controller.dump());
        components.push_back({{"Type", "Animator"}, {"Controller", "Animators/" + name}});
        engine::GameObject* object = m_world.InstantiateTree({{"Name", name}, {"Components", components}});
        m_world.Step();
        return Must(object->GetComponent<engine::Animator>(), name + "'s animator");
    }

    // Does not step at all if the state is already current, and stops in the first frame that
    // reaches it, so a caller reads the parameters as they are right after the transition. The
    // ASSERT leaves only this helper; the calling test goes on after a failure.
    void StepUntilIn(const engine::Animator& animator, const char* state) {
        for (int frame = 0; frame < FrameLimit && !animator.GetCurrentAnimatorStateInfo().IsName(state);
             ++frame) {
            m_world.Step();
        }
        ASSERT_TRUE(animator.GetCurrentAnimatorStateInfo().IsName(state)) << "reached " << state;
    }

    TestWorld m_world;
};

struct HandOver {
    const char* Name;
    // The fields of the behaviour without its Type, which the test adds. A value left out here
    // acts like -1000: nothing is written at that end.
    json Behaviour;
    // "state" is set to 1 to enter the look; what it reads once entered and once left.
    int Entered;
    // Read in the first frame after the look. When nothing is written on exit it equals Entered.
    int Left;
    // Makes GoogleTest print a case by its name instead of by its contents.
    friend void PrintTo(const HandOver& c, std::ostream* out) { *out << c.Name; }
};

// The look is always entered with "state" at 1, so a 1 read later means that nothing was written.
// BothWrite goes 1, 7, 2; NothingOnEntry stays at 1 and then turns 4; NothingOnExit turns 6 and
// keeps it; NothingAtAll stays at 1 throughout.
const HandOver HandOvers[] = {
    {"BothWrite", {{"EnterValue", 7}, {"ExitValue", 2}}, 7, 2},
    {"NothingOnEntry", {{"EnterValue", -1000}, {"ExitValue", 4}}, 1, 4},
    {"NothingOnExit", {{"EnterValue", 6}}, 6, 6},
    {"NothingAtAll", json::object(), 1, 1},
};

// The fixture already derives from Test, so the parameter comes in through WithParamInterface;
// TestWithParam would bring in a second Test base.
class LookHandOver : public HubAnimatorHooks, public ::testing::WithParamInterface<HandOver> {};

TEST_P(LookHandOver, WritesStateOnEntryAndExit) {
    // A copy, because the parameter is shared and constant and the Type has to be added to it.
    json behaviour = GetParam().Behaviour;
    behaviour["Type"] = "IslandLevelChangeAnimator";
    // Rest waits for "state" to equal 1, and Look leaves by itself at the end of its 0.5 length.
    // It goes on to Done, which has no way out, and not back to Rest: in NothingAtAll "state" is
    // still 1, so Rest would enter the look again at once.
    const json controller = {
        {"Parameters", json::array({{{"Name", "state"}, {"Type", "Int"}, {"Default", 0}}})},
        {"States",
         json::array({{{"Name", "Rest"},
                       {"Loop", true},
                       {"Transitions", json::array({{{"To", "Look"},
                                                     {"Conditions", json::array({{{"Parameter", "state"},
                                                                                  {"Mode", "Equals"},
                                                                                  {"Value", 1}}})}}})}},
                      {{"Name", "Look"},
                       {"Length", 0.5},
                       {"Behaviours", json::array({behaviour})},
                       {"Transitions", json::array({{{"To", "Done"}, {"ExitTime", 1.0}}})}},
                      {{"Name", "Done"}, {"Loop", true}}})}};
    engine::Animator& animator = Play("Look", controller);
    ASSERT_TRUE(animator.GetCurrentAnimatorStateInfo().IsName("Rest"));
    animator.SetInteger("state", 1);
    // A single step has to both take the transition and run the entry hook, since state and value
    // are checked straight after it.
    m_world.Step();
    ASSERT_TRUE(animator.GetCurrentAnimatorStateInfo().IsName("Look"));
    EXPECT_EQ(animator.GetInteger("state"), GetParam().Entered) << "once entered";
    StepUntilIn(animator, "Done");
    EXPECT_EQ(animator.GetInteger("state"), GetParam().Left) << "once left";
}

INSTANTIATE_TEST_SUITE_P(Hub, LookHandOver, ::testing::ValuesIn(HandOvers),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(HubAnimatorHooks, TheSelectedClipClearsTheTriggerAndPlaysOncePerSelection) {
    // "trigger" is a plain Bool, which keeps its value until something writes it. The clearing is
    // therefore left to the behaviour on Selected: were it still true when the clip ends, Idle
    // would pass straight into Selected again.
    const json controller = {
        {"Parameters", json::array({{{"Name", "trigger"}, {"Type", "Bool"}, {"Default", false}}})},
        {"States",
         json::array(
             {{{"Name", "Idle"},
               {"Loop", true},
               {"Transitions",
                json::array({{{"To", "Selected"},
                              {"Conditions", json::array({{{"Parameter", "trigger"}, {"Mode", "If"}}})}}})}},
              {{"Name", "Selected"},
               {"Length", 0.5},
               {"Behaviours",
                json::array({{{"Type", "EduCharacterAnimatorTriggerCallBack"}, {"EnterValue", false}}})},
               {"Transitions", json::array({{{"To", "Idle"}, {"ExitTime", 1.0}}})}}})}};
    engine::Animator& body = Play("Body", controller);
    // The second round shows that clearing the trigger leaves the animator ready for another
    // selection.
    for (int selection = 0; selection < 2; ++selection) {
        SCOPED_TRACE(selection);
        body.SetBool("trigger", true);
        m_world.Step();
        EXPECT_TRUE(body.GetCurrentAnimatorStateInfo().IsName("Selected"));
        EXPECT_FALSE(body.GetBool("trigger")) << "cleared on entry";
        StepUntilIn(body, "Idle");
        // Gives a trigger that was left set time to start the clip again before the state is
        // checked once more.
        m_world.Step(60);
        EXPECT_TRUE(body.GetCurrentAnimatorStateInfo().IsName("Idle")) << "played once";
    }
}

// Counts the messages it is registered for. The handler is made from its address, so it must stay
// in place until it has been removed from the bus.
struct Heard {
    int Count = 0;
    void On() { ++Count; }
};

TEST_F(HubAnimatorHooks, TheElephantsClipAsksForTheLoadingScreenThenTheRunOnce) {
    Heard loading;
    Heard run;
    NotificationCenter& bus = GameContext::Current().Bus();
    // Registered before Play, because Play already steps the world once and the clip begins there.
    bus.AddEventHandler(MessageType::ShowGameLoadding, EventHandler::Of<&Heard::On>(&loading));
    bus.AddEventHandler(MessageType::EnsureToRunGame, EventHandler::Of<&Heard::On>(&run));
    // The events lie on either side of the half, at 0.2 and 0.8 of a clip of length 1.0, so a stop
    // between them can tell the two messages apart. Each names a component and a method, and that
    // component must sit on the animated object, which is why Play is given a
    // StoneElephantController. Walk sets no Loop and has no transitions.
    const json controller = {
        {"States", json::array({{{"Name", "Walk"},
                                 {"Length", 1.0},
                                 {"Events", json::array({{{"Time", 0.2},
                                                          {"Component", "StoneElephantController"},
                                                          {"Method", "ShowLoadding"}},
                                                         {{"Time", 0.8},
                                                          {"Component", "StoneElephantController"},
                                                          {"Method", "EnsureToRunGame"}}})}}})}};
    Play("Elephant", controller, json::array({{{"Type", "StoneElephantController"}}}));
    m_world.Step(30);
    EXPECT_EQ(loading.Count, 1) << "half way";
    EXPECT_EQ(run.Count, 0) << "half way";
    // With the first check half way through, ninety more frames run well past the clip's end. The
    // counts still at 1 show that neither event is raised again once the clip is over.
    m_world.Step(90);
    EXPECT_EQ(loading.Count, 1);
    EXPECT_EQ(run.Count, 1);
    // The listeners are locals of this test, so they leave the bus before they go out of scope.
    // The checks above are EXPECTs, which do not end the test, so a failed one does not skip the
    // removal.
    bus.RemoveEventHandler(MessageType::ShowGameLoadding, EventHandler::Of<&Heard::On>(&loading));
    bus.RemoveEventHandler(MessageType::EnsureToRunGame, EventHandler::Of<&Heard::On>(&run));
}

} // namespace
