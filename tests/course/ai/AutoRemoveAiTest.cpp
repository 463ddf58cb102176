// Self-removal 200 behind the runner: a shown rock goes back to its pool once it is that
// far behind, also after a theme swap that kept it shown, and waits without a runner.
#include "course/ai/AutoRemoveAi.h"

#include "course/CourseFixture.h"
#include "pools/PrefabPool.h"
#include "pools/PrefabTemplate.h"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

namespace {

constexpr const char* Rock = "rockS";

class AutoRemoveAiTest : public coursetest::CourseTest {
protected:
    void SetUp() override {
        CourseTest::SetUp();
        // Two templates of the same shape. Only rockS gets a pool; rockS_2 is there to be swapped
        // into that pool by the theme swap test.
        for (const char* id : {"rockS", "rockS_2"}) {
            WriteTemplate(std::string("Prefab/Obstacle/") + id,
                          R"({"Name": "rock", "Tag": "Obstacle", "Children": [{"Name": "body"}]})");
        }
        Pools({Pool(Rock, ObjectType::Obstacle, 2, "Prefab/Obstacle/rockS")});
        Ais();
    }

    PrefabPool& Rocks() { return *Spawn(ObjectType::Obstacle).GetPrefabPool(Rock); }
    PrefabElement* ShowRock(float x) {
        return Spawn(ObjectType::Obstacle).Load(Rock, {x, 0.0f, 0.0f}, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
};

// One distance to try. The rock stands at x = 100, so the limit of 200 falls at a leader x of 300:
// 299 leaves the rock 199 behind and shown, 301 puts it 201 behind and returns it.
struct BehindCase {
    const char* Name;
    float LeaderX;
    bool Returned;
};

class RockBehind : public AutoRemoveAiTest, public ::testing::WithParamInterface<BehindCase> {};

TEST_P(RockBehind, ARockGoesBackOnceMoreThan200BehindTheRunner) {
    const BehindCase& c = GetParam();
    PrefabElement* rock = ShowRock(100.0f);
    PlaceLeader(c.LeaderX);
    RunFrame(2);
    // The element's own flag and the pool's count of shown copies must agree, so both are checked.
    EXPECT_EQ(rock->State, !c.Returned);
    EXPECT_EQ(Rocks().ActivityNumber(), c.Returned ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Distances, RockBehind,
                         ::testing::Values(BehindCase{"Ahead", 0.0f, false},
                                           BehindCase{"JustInside", 299.0f, false},
                                           BehindCase{"Beyond", 301.0f, true}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(AutoRemoveAiTest, ARockKeptShownByAThemeSwapStillGoesBack) {
    PrefabElement* rock = ShowRock(0.0f);
    RunFrame();
    // Swaps the pool's template while the rock is on show. The assertion after it makes sure that
    // the rock was not hidden by the swap itself, which would make the later check pass for the
    // wrong reason.
    Rocks().UpdatePrefabWithOutHide(PrefabTemplate::Load("Prefab/Obstacle/rockS_2"));
    ASSERT_TRUE(rock->State);

    // The rock is at 0, so it is now 250 behind and past the limit of 200.
    PlaceLeader(250.0f);
    RunFrame(2);
    EXPECT_FALSE(rock->State);
    EXPECT_FALSE(rock->Package.get() == nullptr);
}

TEST_F(AutoRemoveAiTest, WithoutARunnerTheRockWaitsAndGoesOnceOneAppears) {
    // Takes away the leader before the rock is loaded. At x = -1000 the rock is far past the limit
    // for a runner near the start, so only the missing runner keeps it shown.
    SetCourseLeaderTransform(nullptr);
    PrefabElement* rock = ShowRock(-1000.0f);
    RunFrame(3);
    EXPECT_TRUE(rock->State);

    SetCourseLeaderTransform(m_leader);
    RunFrame();
    EXPECT_FALSE(rock->State);
}

} // namespace
