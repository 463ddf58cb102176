// Engine tests of the animation phase: frames of a quarter second (exact in binary, so
// clip and tween times land on keys), the animation components registered, and a
// listener whose named methods and a state behaviour that write "what@frame" lines to
// the shared journal.
#pragma once

#include "engine/EngineFixture.h"
#include "engine/anim/AnimComponents.h"
#include "engine/anim/Animator.h"
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/MethodRegistry.h"

#include <memory>
#include <sstream>
#include <string>

namespace enginetest {

inline std::string At(const std::string& what) {
    return what + "@" + std::to_string(engine::Time::Frame());
}

enum class Mood { Calm, Angry };

class Listener : public engine::Behaviour {
public:
    static constexpr const char* TypeName = "AnimListener";

    void Poke() { Journal().push_back(At("Poke")); }
    void Ping(int value) { Journal().push_back(At("Ping(" + std::to_string(value) + ")")); }
    void Value(float value) {
        std::ostringstream text;
        text << "Value(" << value << ")";
        Journal().push_back(At(text.str()));
    }
    void Say(const std::string& text) { Journal().push_back(At("Say(" + text + ")")); }
    void Shout(std::string_view text) { Journal().push_back(At("Shout(" + std::string(text) + ")")); }
    void Feel(Mood mood) { Journal().push_back(At(mood == Mood::Angry ? "Feel(Angry)" : "Feel(Calm)")); }
    void Count() { ++Calls; }
    void Hide() {
        Journal().push_back(At("Hide"));
        GetGameObject()->SetActive(false);
    }

    int Calls = 0;
};

// Writes "enter <Label>@frame" and "exit <Label>@frame"; sets the animator's int
// "state" on entering when "SetState" is given.
class JournalState final : public engine::StateMachineBehaviour {
public:
    void Load(const engine::FieldReader& fields) {
        Label = fields.Get<std::string>("Label");
        SetState = fields.GetOr<int>("SetState", -1000);
    }
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                      int layer) override {
        EXPECT_TRUE(state.IsName(Label));
        EXPECT_EQ(layer, 0);
        Journal().push_back(At("enter " + Label));
        if (SetState != -1000) {
            animator.SetInteger("state", SetState);
        }
    }
    void OnStateExit(engine::Animator& /*animator*/, const engine::AnimatorStateInfo& state,
                     int /*layer*/) override {
        EXPECT_TRUE(state.IsName(Label));
        Journal().push_back(At("exit " + Label));
    }

    std::string Label;
    int SetState = -1000;
};

class AnimTest : public EngineTest {
protected:
    static constexpr double FrameSeconds = 0.25;

    void SetUp() override {
        EngineTest::SetUp();
        engine::RegisterAnimComponents();
        engine::ComponentRegistry::Register<Listener>(Listener::TypeName);
        engine::RegisterMethod<Listener>("Poke", &Listener::Poke);
        engine::RegisterMethod<Listener>("Ping", &Listener::Ping);
        engine::RegisterMethod<Listener>("Value", &Listener::Value);
        engine::RegisterMethod<Listener>("Say", &Listener::Say);
        engine::RegisterMethod<Listener>("Shout", &Listener::Shout);
        engine::RegisterMethod<Listener>("Feel", &Listener::Feel);
        engine::RegisterMethod<Listener>("Count", &Listener::Count);
        engine::RegisterMethod<Listener>("Hide", &Listener::Hide);
        engine::StateBehaviourRegistry::Register<JournalState>("JournalState");
        Engine(std::make_unique<SteppingBackend>(FrameSeconds));
    }

    // A new active root object with a listener and an animator playing the controller.
    engine::Animator* MakeAnimator(const std::string& name, const std::string& controller,
                                   engine::AnimatorUpdateMode mode = engine::AnimatorUpdateMode::Normal) {
        engine::GameObject* object = World().CreateGameObject(name);
        object->AddComponent<Listener>();
        auto* animator = object->AddComponent<engine::Animator>();
        animator->SetUpdateMode(mode);
        animator->SetController(controller);
        return animator;
    }
};

} // namespace enginetest
