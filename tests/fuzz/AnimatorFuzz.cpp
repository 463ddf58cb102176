// Animator controllers: the input is "Animators/Fuzz.json", set on an animator of an
// object with a listener, a child "Face" with a panel and a grandchild "Face/Dot". It
// plays for a few frames, then with every parameter set, then in every state, then
// through a disable and enable. A content error is the loader's answer; anything else,
// and a frame that never ends, is a finding. Each input gets an engine of its own: the
// engine keeps a controller for its life.
#include "FuzzSupport.h"
#include "engine/anim/Animator.h"
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/assets/ContentError.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Guard.h"
#include "engine/core/MethodRegistry.h"
#include "engine/core/World.h"
#include "engine/widgets/Panel.h"

#include <string>

namespace {

constexpr double FrameSeconds = 0.25;

// What clip events call.
class Listener final : public engine::Behaviour {
public:
    void Poke() { ++Calls; }
    void Ping(int value) { Calls += value; }
    void Value(float value) { Calls += value > 0.0f; }
    void Say(const std::string& text) { Calls += static_cast<int>(text.size()); }
    void Hide() { GetGameObject()->SetActive(false); }

    int Calls = 0;
};

// A state behaviour that moves the animator on when its state is entered.
class Nudge final : public engine::StateMachineBehaviour {
public:
    void Load(const engine::FieldReader& fields) { Trigger = fields.GetOr<std::string>("Trigger", ""); }
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& /*state*/,
                      int /*layer*/) override {
        if (!Trigger.empty()) {
            animator.SetTrigger(Trigger);
        }
    }

    std::string Trigger;
};

class SteadyFrames final : public engine::Backend {
public:
    double BeginFrame(engine::BackendEvents& /*events*/) override { return FrameSeconds; }
};

void RegisterOnce() {
    [[maybe_unused]] static const bool registered = [] {
        fuzz::QuietLog();
        engine::Guard::SetFatal(true);
        engine::RegisterMethod<Listener>("Poke", &Listener::Poke);
        engine::RegisterMethod<Listener>("Ping", &Listener::Ping);
        engine::RegisterMethod<Listener>("Value", &Listener::Value);
        engine::RegisterMethod<Listener>("Say", &Listener::Say);
        engine::RegisterMethod<Listener>("Hide", &Listener::Hide);
        engine::StateBehaviourRegistry::Register<Nudge>("Nudge");
        return true;
    }();
}

void SetEveryParameter(engine::Animator& animator, const nlohmann::json& controller) {
    for (const nlohmann::json& parameter : controller.value("Parameters", nlohmann::json::array())) {
        const std::string name = parameter.value("Name", "");
        const std::string type = parameter.value("Type", "");
        if (type == "Trigger") {
            animator.SetTrigger(name);
        } else if (type == "Bool") {
            animator.SetBool(name, true);
        } else if (type == "Float") {
            animator.SetFloat(name, 1.0f);
        } else {
            animator.SetInteger(name, 1);
        }
    }
}

void Play(engine::Engine& engine, engine::GameObject& owner, engine::Animator& animator) {
    const auto steps = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            engine.Step();
        }
    };
    steps(3);
    const nlohmann::json& controller = engine.GetResources().LoadJson(animator.ControllerPath());
    SetEveryParameter(animator, controller);
    steps(3);
    for (const nlohmann::json& state : controller.value("States", nlohmann::json::array())) {
        animator.Play(state.value("Name", ""));
        steps(2);
    }
    owner.SetActive(false);
    steps(1);
    owner.SetActive(true);
    steps(2);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::OneInput run;
    RegisterOnce();
    fuzz::WriteScratch("content/Animators/Fuzz.json", fuzz::Text(data, size));
    engine::EngineSettings settings = fuzz::EngineOn(fuzz::Scratch() / "content");
    settings.Device = std::make_unique<SteadyFrames>();
    engine::Engine engine(std::move(settings));
    engine::World& world = engine.GetWorld();
    engine::GameObject* owner = world.CreateGameObject("Owner");
    owner->AddComponent<Listener>();
    engine::GameObject* face = world.CreateGameObject("Face", &owner->GetTransform());
    face->AddComponent<engine::Panel>();
    face->AddComponent<Listener>();
    world.CreateGameObject("Dot", &face->GetTransform());
    auto* animator = owner->AddComponent<engine::Animator>();
    try {
        animator->SetController("Animators/Fuzz");
        Play(engine, *owner, *animator);
    } catch (const engine::ContentError&) {
    }
    return 0;
}
