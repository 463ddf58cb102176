// The animation phase's members: they are stepped in the order they were enabled, and
// they leave when disabled, deactivated or destroyed.
#include "engine/anim/AnimationSystem.h"

#include "AnimFixture.h"
#include "engine/anim/TweenScale.h"
#include "engine/core/World.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace enginetest {
namespace {

using ::testing::ElementsAre;

class EngineAnimationPhase : public AnimTest {
protected:
    // A tween that ends on its first step and notes it.
    engine::TweenScale* MakeNoting(const std::string& name) {
        auto* tween = World().CreateGameObject(name)->AddComponent<engine::TweenScale>();
        tween->Duration = 0.0f;
        tween->AddOnFinished([name] { Journal().push_back(name); });
        return tween;
    }
    std::size_t Members() { return Engine().GetAnimation().MemberCount(); }
};

TEST_F(EngineAnimationPhase, MembersStepInTheOrderTheyWereEnabled) {
    engine::TweenScale* first = MakeNoting("First");
    engine::TweenScale* second = MakeNoting("Second");
    engine::TweenScale* third = MakeNoting("Third");
    second->PlayForward();
    third->PlayForward();
    first->PlayForward();
    Step();
    EXPECT_THAT(TakeJournal(), ElementsAre("Second", "Third", "First"));
}

TEST_F(EngineAnimationPhase, MembersLeaveWhenDisabledDeactivatedOrDestroyed) {
    engine::TweenScale* a = MakeNoting("A");
    engine::TweenScale* b = MakeNoting("B");
    auto* animator = World().CreateGameObject("C")->AddComponent<engine::Animator>();
    EXPECT_EQ(Members(), 1u); // the tweens wait for a play
    a->PlayForward();
    b->PlayForward();
    EXPECT_EQ(Members(), 3u);
    b->GetGameObject()->SetActive(false);
    animator->SetEnabled(false);
    EXPECT_EQ(Members(), 1u);
    World().Destroy(a->GetGameObject());
    Step();
    EXPECT_EQ(Members(), 0u);
    // Like its updates, a destroyed object's tween runs until the cleanup phase frees it.
    EXPECT_THAT(TakeJournal(), ElementsAre("A"));
    b->GetGameObject()->SetActive(true);
    Step();
    EXPECT_THAT(TakeJournal(), ElementsAre("B"));
    EXPECT_EQ(Members(), 0u); // finished, so disabled
}

} // namespace
} // namespace enginetest
