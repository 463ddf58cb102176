// Named method calls read from content: each argument kind reaches the method, a freed
// target is skipped with one log line, and every fault in a binding is a content error
// naming the file and the field.
#include "engine/core/MethodBinding.h"

#include "AnimFixture.h"
#include "engine/assets/ContentError.h"
#include "engine/assets/SceneBuilder.h"
#include "engine/core/World.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace enginetest {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// A component with nothing of its own to call. It makes the owner more than an empty object while
// the listener sits elsewhere, so a call that went to the owner would leave no journal line.
class Bystander : public engine::Behaviour {};

struct CallCase {
    const char* Name;
    const char* Binding;
    // Ends in "@0" throughout, as the binding is invoked before any frame has run.
    const char* Line;
    // Where the binding sits, from "Owner"; empty for the owner itself.
    const char* From = "";
};

void PrintTo(const CallCase& c, std::ostream* os) {
    *os << c.Name;
}

class EngineMethodCall : public AnimTest, public ::testing::WithParamInterface<CallCase> {};

// The tree is Owner, Child, then Events and Button side by side, with Inner below Events. Only
// Events has a listener, so a journal line proves that the path led there.
TEST_P(EngineMethodCall, TheArgumentReachesTheMethodOnTheTarget) {
    engine::GameObject* owner = World().CreateGameObject("Owner");
    owner->AddComponent<Bystander>();
    engine::GameObject* child = World().CreateGameObject("Child", &owner->GetTransform());
    engine::GameObject* events = World().CreateGameObject("Events", &child->GetTransform());
    events->AddComponent<Listener>();
    World().CreateGameObject("Inner", &events->GetTransform());
    World().CreateGameObject("Button", &child->GetTransform());
    const nlohmann::json json = nlohmann::json::parse(GetParam().Binding);
    // Load reads the fields alone; objects and methods are looked up in Resolve. The text given to
    // the reader is the name that errors would use.
    engine::MethodBinding binding = engine::MethodBinding::Load(engine::FieldReader(json, "test binding"));
    // Target paths are relative to the object passed here. An empty From means the owner itself
    // and must not go through FindChild, which is given real paths only.
    binding.Resolve(*(GetParam().From[0] == 0 ? owner : owner->FindChild(GetParam().From)));
    binding.Invoke();
    EXPECT_THAT(TakeJournal(), ElementsAre(GetParam().Line));
}

// The JSON key chooses the kind of argument, and the method's parameter decides what becomes of
// it: "Int": 1 reaches an enum parameter as Angry, and "String" serves both string and string
// view. A method without parameters accepts a spare argument and drops it. From "Child/Button",
// "../Events" goes up to Child and down to its sibling; from Inner, ".." alone is Events.
INSTANTIATE_TEST_SUITE_P(
    Kinds, EngineMethodCall,
    ::testing::Values(
        CallCase{"Nothing", R"({"Target": "Child/Events", "Method": "Poke"})", "Poke@0"},
        CallCase{"NothingIgnoresAnArgument", R"({"Target": "Child/Events", "Method": "Poke", "Int": 4})",
                 "Poke@0"},
        CallCase{"Int", R"({"Target": "Child/Events", "Method": "Ping", "Int": -3})", "Ping(-3)@0"},
        CallCase{"Enum", R"({"Target": "Child/Events", "Method": "Feel", "Int": 1})", "Feel(Angry)@0"},
        CallCase{"Float", R"({"Target": "Child/Events", "Method": "Value", "Float": 0.5})", "Value(0.5)@0"},
        CallCase{"String", R"({"Target": "Child/Events", "Method": "Say", "String": "hi"})", "Say(hi)@0"},
        CallCase{"StringView", R"({"Target": "Child/Events", "Method": "Shout", "String": "yo"})",
                 "Shout(yo)@0"},
        CallCase{"NamedComponent",
                 R"({"Target": "Child/Events", "Component": "AnimListener", "Method": "Ping", "Int": 9})",
                 "Ping(9)@0"},
        CallCase{"UpToASibling", R"({"Target": "../Events", "Method": "Ping", "Int": 1})", "Ping(1)@0",
                 "Child/Button"},
        CallCase{"UpToTheParent", R"({"Target": "..", "Component": "AnimListener", "Method": "Poke"})",
                 "Poke@0", "Child/Events/Inner"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(AnimTest, AFreedTargetIsSkippedWithOneLogLine) {
    engine::GameObject* owner = World().CreateGameObject("Owner");
    owner->AddComponent<Listener>();
    // With no "Target" the binding is resolved on the owner itself, which is why the listener sits
    // there.
    const nlohmann::json json = nlohmann::json::parse(R"({"Method": "Poke"})");
    engine::MethodBinding binding = engine::MethodBinding::Load(engine::FieldReader(json, "test binding"));
    binding.Resolve(*owner);
    World().Destroy(owner);
    // A frame passes between the destroy and the call, so the binding outlives its target by then.
    Step();
    binding.Invoke();
    EXPECT_TRUE(TakeJournal().empty());
    // The skip is reported once and nothing is thrown, so a caller may invoke a binding without
    // checking its target first.
    EXPECT_EQ(engine::Log::Count("the call is skipped"), 1u);
}

// One faulty binding and the words expected in its error, beside the file and the list index that
// every row must name.
struct BadBinding {
    const char* Name;
    const char* Binding;
    std::vector<std::string> Mentions;
};

void PrintTo(const BadBinding& c, std::ostream* os) {
    *os << c.Name;
}

class EngineBadBinding : public AnimTest, public ::testing::WithParamInterface<BadBinding> {};

// The binding sits in a tween's OnFinished list in a prefab, as layouts write them.
TEST_P(EngineBadBinding, StopsTheBuildWithAContentErrorNamingFileAndField) {
    // A good binding comes first and the faulty one second, so the index in the error has to be 1
    // and cannot be right by accident. The tween sits on the layer but calls its child, so targets
    // can be resolved only when the children exist. The std::string around the first piece is
    // needed because two character pointers cannot be joined with a plus sign.
    const nlohmann::json prefab = nlohmann::json::parse(std::string(R"({"Name": "Layer", "Components": [
        {"Type": "TweenScale", "OnFinished": [{"Target": "Events", "Method": "Poke"}, )") +
                                                        GetParam().Binding + R"(]}],
        "Children": [{"Name": "Events", "Components": [{"Type": "AnimListener"}]}]})");
    try {
        engine::SceneBuilder::Instantiate(World(), prefab, "content/Prefab/Layer.json");
        // Guards against a faulty binding that builds without complaint.
        FAIL() << "no content error";
    } catch (const engine::ContentError& e) {
        EXPECT_THAT(e.what(), HasSubstr("content/Prefab/Layer.json"));
        EXPECT_THAT(e.what(), HasSubstr("OnFinished[1]"));
        for (const std::string& mention : GetParam().Mentions) {
            EXPECT_THAT(e.what(), HasSubstr(mention));
        }
    }
}

// A named component narrows the search: "Poke" exists on the listener of the same object, but
// asking for it on "Transform" is a fault in 'Method'. "../../Events" climbs above Layer, which
// has no parent here, and the error repeats the whole path. Argument faults are all reported on
// 'Method', whether the kind is wrong, the argument is absent or two are given. Unlike a method
// without parameters, one that takes an int does not accept a binding with nothing to pass.
INSTANTIATE_TEST_SUITE_P(
    Faults, EngineBadBinding,
    ::testing::Values(
        BadBinding{"NoMethodField", R"({"Target": "Events"})", {"'Method'", "missing"}},
        BadBinding{"MissingTarget", R"({"Target": "Nope", "Method": "Poke"})", {"'Target'", "Nope"}},
        BadBinding{
            "AboveTheTop", R"({"Target": "../../Events", "Method": "Poke"})", {"'Target'", "../../Events"}},
        BadBinding{"MissingComponent",
                   R"({"Target": "Events", "Component": "Other", "Method": "Poke"})",
                   {"'Component'", "Other"}},
        BadBinding{"UnknownMethod", R"({"Target": "Events", "Method": "Nope"})", {"'Method'", "Nope"}},
        BadBinding{"MethodOnAnotherComponent",
                   R"({"Target": "Events", "Component": "Transform", "Method": "Poke"})",
                   {"'Method'", "Poke"}},
        BadBinding{"WrongArgumentKind",
                   R"({"Target": "Events", "Method": "Ping", "String": "x"})",
                   {"'Method'", "takes an int"}},
        BadBinding{"NoArgumentForAnInt",
                   R"({"Target": "Events", "Method": "Ping"})",
                   {"'Method'", "takes an int", "given nothing"}},
        BadBinding{"TwoArguments",
                   R"({"Target": "Events", "Method": "Ping", "Int": 1, "Float": 2})",
                   {"'Method'", "more than one"}}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
} // namespace enginetest
