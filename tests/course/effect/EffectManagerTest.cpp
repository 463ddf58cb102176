// The effect table: effects return to their pool when their keep time has run out on the
// game clock (never while the rate is 0), slots are reused from the first free one, and a
// returned effect is back under its pool at its first scale.
#include "course/effect/EffectManager.h"

#include "course/CourseFixture.h"
#include "course/effect/EffectPackage.h"
#include "frame/CustomTimeManager.h"
#include "frame/bus/NotificationUtil.h"
#include "pools/PrefabPool.h"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

namespace {

constexpr const char* Spark = "spark";

class EffectManagerTest : public coursetest::CourseTest {
protected:
    void SetUp() override {
        CourseTest::SetUp();
        WriteTemplate("Prefab/Effect/spark", R"({"Name": "spark", "Tag": "Effect"})");
        Pools({Pool(Spark, ObjectType::Effect, 4, "Prefab/Effect/spark")});
        Effects();
    }

    // Goes through the notification and not straight to the manager, so the tests cover the path
    // by which the game adds effects. Without a parent the effect is not attached to another
    // object.
    static void Add(float keepTime, engine::Transform* parent = nullptr) {
        NotificationUtil::EffectAdd(Spark, glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f), keepTime,
                                    parent);
    }
    int Shown() { return Spawn(ObjectType::Effect).GetPrefabPool(Spark)->ActivityNumber(); }
};

// One rate of the game clock and the frame in which an effect kept for 2 seconds must be back. At
// full speed 8 frames make 2 seconds, so a frame is 0.25 s. At rate 0.5 the clock runs at 0.5 *
// 0.5 = 0.25 of that, 0.0625 s a frame, which takes 32 frames.
struct KeepCase {
    const char* Name;
    float Rate;
    // The frame (of FrameSeconds each) in which the effect is back; 0 for never.
    int ReturnFrame;
};

class EffectKeepTime : public EffectManagerTest, public ::testing::WithParamInterface<KeepCase> {};

TEST_P(EffectKeepTime, AnEffectKeptTwoSecondsReturnsInTheFrameTheGameClockReachesTwo) {
    const KeepCase& c = GetParam();
    CustomTimeManager::SetFpsRate(c.Rate);
    // Runs one frame at the new rate before the effect is added, so the frames counted below all
    // follow the start of its keep time.
    RunFrame();
    Add(2.0f);
    ASSERT_EQ(Shown(), 1);

    // Stops one frame short of the return, at 7 or 31 frames, so that the next single frame pins
    // the exact moment. The paused case has no such frame and is watched for 400 instead.
    const int watched = c.ReturnFrame > 0 ? c.ReturnFrame - 1 : 400;
    RunFrame(watched);
    EXPECT_EQ(Shown(), 1) << "still shown after " << watched << " frames";
    if (c.ReturnFrame > 0) {
        RunFrame();
        EXPECT_EQ(Shown(), 0);
        // A return must also clear the slot: a stale element pointer would keep naming a copy that
        // the pool may hand out again.
        EXPECT_FALSE(Effects().Slot(0).State);
        EXPECT_EQ(Effects().Slot(0).Element, nullptr);
    }
}

// The game clock goes with the square of the rate.
INSTANTIATE_TEST_SUITE_P(Rates, EffectKeepTime,
                         ::testing::Values(KeepCase{"FullSpeed", 1.0f, 8}, KeepCase{"HalfSpeed", 0.5f, 32},
                                           KeepCase{"Paused", 0.0f, 0}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(EffectManagerTest, EffectsTakeTheFirstFreeSlotAndAFreedSlotIsTakenAgain) {
    RunFrame();
    Add(1.0f);
    Add(3.0f);
    EXPECT_TRUE(Effects().Slot(0).State);
    EXPECT_TRUE(Effects().Slot(1).State);
    const PrefabElement* second = Effects().Slot(1).Element;

    // Four frames are 1 second of game time: the first effect's time has run out, while the second
    // has 2 of its 3 seconds left.
    RunFrame(4);
    EXPECT_FALSE(Effects().Slot(0).State);
    EXPECT_TRUE(Effects().Slot(1).State);

    // Slot 0 is free again and comes before slot 2, so the new effect goes there and leaves the
    // second effect in its slot.
    Add(1.0f);
    EXPECT_TRUE(Effects().Slot(0).State);
    EXPECT_EQ(Effects().Slot(1).Element, second);
    EXPECT_FALSE(Effects().Slot(2).State);
    EXPECT_EQ(Shown(), 2);
}

TEST_F(EffectManagerTest, AnEffectParentedToTheRunnerComesBackUnderItsPoolAtItsFirstScale) {
    engine::Transform& runner = World().CreateGameObject("runner")->GetTransform();
    runner.SetLocalScale(glm::vec3(2.0f));
    RunFrame();
    Add(1.0f, &runner);
    PrefabElement* effect = Effects().Slot(0).Element;
    ASSERT_NE(effect, nullptr);
    // Held on to before the return, because the slot drops its element then.
    engine::Transform* copy = effect->CacheTransform.Get();
    ASSERT_EQ(copy->Parent(), &runner);
    // Gives the copy a scale other than its first one, so the check for 1 below can only pass if
    // the return restores it. The runner's own scale of 2 makes sure that leaving the parent does
    // not leak into it either.
    copy->SetLocalScale(glm::vec3(3.0f));

    RunFrame(4);

    EXPECT_FALSE(effect->State);
    EXPECT_EQ(copy->Parent(), Spawn(ObjectType::Effect).GetTransform());
    EXPECT_EQ(copy->LocalScale(), glm::vec3(1.0f));
    EXPECT_NE(dynamic_cast<EffectPackage*>(effect->Package.get()), nullptr);
}

TEST_F(EffectManagerTest, AReplayReturnsTheEffectsStillShown) {
    RunFrame();
    Add(10.0f);
    // No frame runs after the effect is added, so its 10 seconds cannot have run out: only the
    // replay can have returned it.
    Effects().Reset();
    Effects().Init();
    EXPECT_EQ(Shown(), 0);
    EXPECT_FALSE(Effects().Slot(0).State);
}

} // namespace
