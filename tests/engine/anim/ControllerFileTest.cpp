// Broken animator controller files and bindings: each stops with a content error that
// names the file and the field at fault.
#include "AnimFixture.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/ContentError.h"
#include "engine/core/World.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <optional>

namespace enginetest {
namespace {

using ::testing::HasSubstr;

// One broken file and the words its error must hold. The file name is checked for every row, so
// Mentions lists only the place, the field and sometimes the bad value.
struct BadController {
    const char* Name;
    std::optional<std::string> Text; // no file when empty
    std::vector<std::string> Mentions;
};

// Keeps failure output to the case's name instead of the struct's bytes.
void PrintTo(const BadController& c, std::ostream* os) {
    *os << c.Name;
}

class EngineBadController : public AnimTest, public ::testing::WithParamInterface<BadController> {};

TEST_P(EngineBadController, StopsWithAContentErrorNamingFileAndField) {
    const BadController& c = GetParam();
    // With no text nothing is written, so SetController meets a path without a file.
    if (c.Text) {
        WriteContent("Animators/Bad.json", *c.Text);
    }
    engine::GameObject* object = World().CreateGameObject("Owner");
    // Event methods are looked up on the animator's object. The listener has to be there, or rows
    // with a good method name would fail for the wrong reason.
    object->AddComponent<Listener>();
    // Gives the curve rows a path that resolves, "Child", so that their keys, values and property
    // can be the fault. It must exist before SetController, which also checks the curves against
    // the children.
    World().CreateGameObject("Child", &object->GetTransform());
    auto* animator = object->AddComponent<engine::Animator>();
    try {
        animator->SetController("Animators/Bad");
        // Reached when the broken file was accepted, which must not count as a pass.
        FAIL() << "no content error";
    } catch (const engine::ContentError& e) {
        // The error gives the full content path, although SetController was called with
        // "Animators/Bad". This holds for the missing file too.
        EXPECT_THAT(e.what(), HasSubstr("content/Animators/Bad.json"));
        for (const std::string& mention : c.Mentions) {
            EXPECT_THAT(e.what(), HasSubstr(mention));
        }
    }
    // A failed SetController must not leave a half-made controller in place.
    EXPECT_FALSE(animator->IsInitialized());
    Step(); // and nothing plays
}

// Builds a file with one state "A" of 1 s, an int "n" and a trigger "t". The fields are pasted
// right after the length, so they must begin with a comma, and the closing brackets are added
// here. For example, a "Transitions" field beginning with a comma becomes part of state "A".
std::string OneState(const std::string& fields) {
    return R"({"Parameters": [{"Name": "n", "Type": "Int"}, {"Name": "t", "Type": "Trigger"}],
               "States": [{"Name": "A", "Length": 1)" +
           fields + "}]}";
}

// Each row breaks one rule and leaves the rest of its file valid, so the error can only come from
// that rule. Some faults are reported on a field that is itself well formed: "If" on an int or
// "Greater" on a trigger blames 'Mode', because the mode does not suit the parameter's type. A
// transition with neither conditions nor an exit time blames 'Conditions'. The event at 2 s lies
// outside the 1 s clip, and the curve key at 0.25 s is refused because it follows one at 0.5 s, so
// the index named is that of the second key.
INSTANTIATE_TEST_SUITE_P(
    Faults, EngineBadController,
    ::testing::Values(
        BadController{"MissingFile", std::nullopt, {"missing"}},
        BadController{"NoStates", R"({"States": []})", {"'States'"}},
        BadController{
            "RepeatedState", R"({"States": [{"Name": "A"}, {"Name": "A"}]})", {"States[1]", "'Name'"}},
        BadController{"UnknownParameterType",
                      R"({"Parameters": [{"Name": "x", "Type": "Colour"}], "States": [{"Name": "A"}]})",
                      {"Parameters[0]", "'Type'", "Colour"}},
        BadController{"ZeroLength", R"({"States": [{"Name": "A", "Length": 0}]})", {"States[0]", "'Length'"}},
        BadController{"UnknownDefaultState",
                      R"({"DefaultState": "B", "States": [{"Name": "A"}]})",
                      {"'DefaultState'", "B"}},
        BadController{"TransitionToNowhere",
                      OneState(R"(, "Transitions": [{"To": "B", "ExitTime": 1}])"),
                      {"Transitions[0]", "'To'"}},
        BadController{"TransitionWithoutReason",
                      OneState(R"(, "Transitions": [{"To": "A"}])"),
                      {"Transitions[0]", "'Conditions'"}},
        BadController{
            "UnknownConditionParameter",
            OneState(R"(, "Transitions": [{"To": "A", "Conditions": [{"Parameter": "m", "Mode": "If"}]}])"),
            {"Conditions[0]", "'Parameter'", "m"}},
        BadController{
            "IfOnAnInt",
            OneState(R"(, "Transitions": [{"To": "A", "Conditions": [{"Parameter": "n", "Mode": "If"}]}])"),
            {"Conditions[0]", "'Mode'"}},
        BadController{
            "GreaterOnATrigger",
            OneState(
                R"(, "Transitions": [{"To": "A", "Conditions": [{"Parameter": "t", "Mode": "Greater", "Value": 1}]}])"),
            {"Conditions[0]", "'Mode'"}},
        BadController{
            "ThresholdMissing",
            OneState(R"(, "Transitions": [{"To": "A", "Conditions": [{"Parameter": "n", "Mode": "Less"}]}])"),
            {"Conditions[0]", "'Value'"}},
        BadController{"UnknownBehaviour",
                      OneState(R"(, "Behaviours": [{"Type": "Nope"}])"),
                      {"Behaviours[0]", "'Type'", "Nope"}},
        BadController{"BehaviourFieldMissing",
                      OneState(R"(, "Behaviours": [{"Type": "JournalState"}])"),
                      {"Behaviours[0]", "'Label'"}},
        BadController{"EventOutsideTheClip",
                      OneState(R"(, "Events": [{"Time": 2, "Method": "Poke"}])"),
                      {"Events[0]", "'Time'"}},
        BadController{"EventMethodUnknown",
                      OneState(R"(, "Events": [{"Time": 0.5, "Method": "Nope"}])"),
                      {"Events[0]", "'Method'", "Nope"}},
        BadController{"EventArgumentOfTheWrongKind",
                      OneState(R"(, "Events": [{"Time": 0.5, "Method": "Say", "Int": 1}])"),
                      {"Events[0]", "'Method'", "takes a string"}},
        BadController{
            "CurveOnAMissingChild",
            OneState(
                R"(, "Curves": [{"Path": "Nope", "Property": "Position", "Keys": [{"Time": 0, "Value": [0, 0, 0]}]}])"),
            {"Curves[0]", "'Path'", "Nope"}},
        BadController{
            "CurveKeysOutOfOrder",
            OneState(
                R"(, "Curves": [{"Path": "Child", "Property": "Active", "Keys": [{"Time": 0.5, "Value": true}, {"Time": 0.25, "Value": false}]}])"),
            {"Curves[0].Keys[1]", "'Time'"}},
        BadController{
            "CurveValueOfTheWrongShape",
            OneState(
                R"(, "Curves": [{"Path": "Child", "Property": "Scale", "Keys": [{"Time": 0, "Value": 1}]}])"),
            {"Keys[0]", "'Value'"}},
        BadController{
            "AlphaCurveWithoutWidget",
            OneState(
                R"(, "Curves": [{"Path": "Child", "Property": "Alpha", "Keys": [{"Time": 0, "Value": 1}]}])"),
            {"Curves[0]", "'Property'", "no widget or panel"}}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
} // namespace enginetest
