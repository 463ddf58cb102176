// A steady frame of the animation phase allocates nothing: looping animators with clip
// events and curves, animators changing state, and repeating tweens.
#include "AnimFixture.h"
#include "engine/anim/TweenPosition.h"
#include "engine/anim/TweenScale.h"
#include "engine/core/World.h"
#include "support/Allocations.h"

#include <gtest/gtest.h>

namespace enginetest {
namespace {

// Builds eight busy objects, lets them run for a second, then counts allocations over 24 more
// frames in which some animators are also made to change state.
TEST_F(AnimTest, ASteadyFrameWithAnimatorsAndTweensAllocatesNothing) {
    // At 0.25 s a frame, A loops every two frames and fires Count twice a loop. B lasts one frame
    // and returns to A at its end, so a flipped animator comes back to looping by itself.
    WriteContent("Animators/Busy.json", R"({
      "Parameters": [{"Name": "flip", "Type": "Trigger"}],
      "AnyState": [{"To": "B", "Conditions": [{"Parameter": "flip", "Mode": "If"}]}],
      "States": [
        {"Name": "A", "Length": 0.5, "Loop": true,
         "Events": [{"Time": 0.125, "Method": "Count"}, {"Time": 0.25, "Method": "Count"}],
         "Curves": [{"Path": "Arm", "Property": "Rotation", "Keys": [{"Time": 0, "Value": [0, 0, 0]}, {"Time": 0.5, "Value": [0, 90, 0]}]},
                    {"Path": "Arm", "Property": "Active", "Keys": [{"Time": 0, "Value": true}, {"Time": 0.25, "Value": false}]}]},
        {"Name": "B", "Length": 0.25, "Transitions": [{"To": "A", "ExitTime": 1}]}
      ]})");
    std::vector<engine::Animator*> animators;
    for (int i = 0; i < 8; ++i) {
        engine::GameObject* object = World().CreateGameObject("Busy");
        // The curves of state A address this child by its name, so it has to exist for them to
        // have something to move.
        World().CreateGameObject("Arm", &object->GetTransform());
        object->AddComponent<Listener>();
        auto* animator = object->AddComponent<engine::Animator>();
        animator->SetUpdateMode(i % 2 ? engine::AnimatorUpdateMode::UnscaledTime
                                      : engine::AnimatorUpdateMode::Normal);
        animator->SetController("Animators/Busy");
        animators.push_back(animator);
        auto* move = object->AddComponent<engine::TweenPosition>();
        move->To = glm::vec3(1, 2, 3);
        move->Style = engine::TweenStyle::PingPong;
        move->PlayForward();
        auto* grow = object->AddComponent<engine::TweenScale>();
        grow->Style = engine::TweenStyle::Loop;
        grow->PlayForward();
    }
    // These frames are left out of the count, so whatever is allocated once on first use does not
    // fail the test.
    Step(4);
    const long allocations = AllocationsDuring([&] {
        for (int frame = 0; frame < 24; ++frame) {
            if (frame % 5 == 0) {
                // Frames 0, 5, 10, 15 and 20 flip animators 0, 5, 2, 7 and 4, a mix of both update
                // modes. Setting the trigger is inside the measured part and must not allocate
                // either.
                animators[frame % animators.size()]->SetTrigger("flip");
            }
            Step();
        }
    });
    EXPECT_EQ(allocations, 0);
    // Shows that the clip events really fired; a count of zero allocations would mean nothing if
    // the animators had stood still.
    EXPECT_GT(animators[0]->GetGameObject()->GetComponent<Listener>()->Calls, 10);
}

} // namespace
} // namespace enginetest
