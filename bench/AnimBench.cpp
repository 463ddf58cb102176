// Cost of the animation phase: one frame with 1,000 animators (a looping clip with two
// events and two curves on a child, a trigger-driven state) and 1,000 tweens.
#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/anim/TweenPosition.h"
#include "engine/core/Behaviour.h"
#include "engine/core/MethodRegistry.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>

namespace {

// Target of the Run clip's two events. The clip names the method as text, so it is found only
// under the name registered below.
class Counter final : public engine::Behaviour {
public:
    void Count() { ++Calls; }
    int Calls = 0;
};

// Run loops every 0.5 s with events at 0.1 s and 0.3 s, so one second in it holds four events. The
// trigger leads from any state into the 0.25 s Hit, whose transition leads back to Run, ready for
// the next trigger.
constexpr const char* Controller = R"({
  "Parameters": [{"Name": "hit", "Type": "Trigger"}],
  "AnyState": [{"To": "Hit", "Conditions": [{"Parameter": "hit", "Mode": "If"}]}],
  "States": [
    {"Name": "Run", "Length": 0.5, "Loop": true,
     "Events": [{"Time": 0.1, "Method": "Count"}, {"Time": 0.3, "Method": "Count"}],
     "Curves": [{"Path": "Body", "Property": "Position", "Keys": [{"Time": 0, "Value": [0, 0, 0]}, {"Time": 0.5, "Value": [0, 1, 0]}]},
                {"Path": "Body", "Property": "Rotation", "Keys": [{"Time": 0, "Value": [0, 0, 0]}, {"Time": 0.5, "Value": [0, 360, 0]}]}]},
    {"Name": "Hit", "Length": 0.25, "Transitions": [{"To": "Run", "ExitTime": 1}]}
  ]})";

void FrameWithThousandAnimatorsAndThousandTweens(benchmark::State& state) {
    const std::filesystem::path root = std::filesystem::temp_directory_path() / "tagalong-anim-bench";
    std::filesystem::create_directories(root / "content" / "Animators");
    // The unnamed stream closes at the end of this statement, so the whole controller is on disk
    // before the engine below asks for it.
    std::ofstream(root / "content" / "Animators" / "Runner.json") << Controller;
    engine::RegisterMethod<Counter>("Count", &Counter::Count);
    {
        // The engine lives in this inner scope so that it is destroyed before remove_all deletes
        // its folders.
        engine::EngineSettings settings;
        settings.ContentRoot = root / "content";
        settings.DataPath = root / "data";
        engine::Engine engine(std::move(settings));
        std::vector<engine::Animator*> animators;
        for (int i = 0; i < 1000; ++i) {
            engine::GameObject* object = engine.GetWorld().CreateGameObject("Runner");
            // The curves' path is Body, so the child must carry this very name.
            engine.GetWorld().CreateGameObject("Body", &object->GetTransform());
            object->AddComponent<Counter>();
            auto* animator = object->AddComponent<engine::Animator>();
            animator->SetController("Animators/Runner");
            animators.push_back(animator);
            auto* tween = object->AddComponent<engine::TweenPosition>();
            tween->To = glm::vec3(0, 0, 5);
            tween->Style = engine::TweenStyle::PingPong;
            tween->PlayForward();
        }
        engine.Step();
        std::size_t next = 0;
        for (auto _ : state) {
            animators[next]->SetTrigger("hit");
            // 7 shares no factor with 1,000, so 1,000 frames trigger every animator once: 0, 7 and
            // on to 994, then 1,001 wraps to 1.
            next = (next + 7) % animators.size();
            engine.Step();
        }
    }
    std::filesystem::remove_all(root);
}
BENCHMARK(FrameWithThousandAnimatorsAndThousandTweens)->Unit(benchmark::kMicrosecond);

} // namespace
