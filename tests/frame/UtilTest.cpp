// The shared utilities: interpolation, the fast square root, hiding positions, the yaw
// away from a hit, padded ids and paths, random picks, screen-to-canvas mapping, tag
// tests and achievement reports.
#include "frame/Util.h"

#include "engine/EngineFixture.h"
#include "engine/assets/SceneBuilder.h"
#include "engine/core/GameObject.h"
#include "frame/GlobalStringConst.h"
#include "frame/context/GameContext.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <numeric>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

TEST(UtilParaboleLerp, SmoothStepsToTheMiddleThenRunsLinearlyToTheEnd) {
    struct Case {
        float Start, End, Mid, MidInRate, ResultRate, Expected;
    };
    const Case cases[] = {
        {0, 10, 5, 0.5f, 0.25f, 2.5f},   // smooth-step of 0..5 at 0.5
        {0, 10, 5, 0.5f, 0.75f, 7.5f},   // linear from 5 to 10 at 0.5
        {0, 8, 4, 0.5f, 0.125f, 0.625f}, // smooth-step of 0..4 at 0.25
        {0, 10, 5, 0.5f, 0.5f, 5.0f},    // the middle itself
        {0, 10, 5, 0.5f, 2.0f, 10.0f},   // rate clamped to 1
        {0, 10, 5, 0.5f, -1.0f, 0.0f},   // rate clamped to 0
        {0, 10, 4, 0.0f, 0.5f, 7.0f},    // no smooth part: linear from the middle
        {2, -2, 6, 2.0f, 0.5f, 4.0f},    // midInRate clamped to 1: smooth-step of 2..6 at 0.5
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Util::ParaboleLerp(c.Start, c.End, c.Mid, c.MidInRate, c.ResultRate), c.Expected, 1e-5f)
            << "start " << c.Start << " end " << c.End << " mid " << c.Mid << " at " << c.MidInRate
            << ", rate " << c.ResultRate;
    }
}

TEST(UtilQuickSqrt, StaysWithinAHundredthOfAPercentOverASweep) {
    for (float number = 1e-6f; number < 1e7f; number *= 1.01f) {
        FloatUnionLong middle;
        const float root = Util::QuickSqrt(middle, number);
        const float exact = std::sqrt(number);
        ASSERT_LE(std::fabs(root - exact), exact * 1e-4f) << "sqrt of " << number;
    }
    FloatUnionLong middle;
    EXPECT_NEAR(Util::QuickSqrt(middle, 4.0f), 2.0f, 2.0f * 1e-4f);
    EXPECT_EQ(Util::QuickSqrt(middle, 0.0f), 0.0f);
}

TEST(FloatUnionLong, TheFloatIsTheLowHalfAndTheUpperHalfIsKept) {
    FloatUnionLong value;
    value.LongValue = std::int64_t{0x12345678} << 32;
    value.SetFloatValue(1.0f);
    EXPECT_EQ(value.LongValue, (std::int64_t{0x12345678} << 32) | 0x3f800000);
    EXPECT_EQ(value.FloatValue(), 1.0f);
}

TEST(UtilColliderRotation, TurnsAboutTheVerticalAxisAwayFromTheCentre) {
    struct Case {
        glm::vec3 Collider;
        float Yaw;
    };
    const Case cases[] = {
        {{-5, 0, 0}, 0.0f}, {{5, 0, 0}, 0.0f},     {{0, 0, -5}, -90.0f}, {{0, 0, 5}, 90.0f},
        {{0, 0, 0}, 0.0f},  {{-1, 0, -1}, -45.0f}, {{1, 0, -1}, 45.0f},  {{-5, 3, 0}, 0.0f},
    };
    for (const Case& c : cases) {
        const glm::quat rotation = Util::ColliderRotation(c.Collider, glm::vec3(0.0f));
        const glm::quat expected = engine::Transform::FromEuler(glm::vec3(0.0f, c.Yaw, 0.0f));
        EXPECT_NEAR(std::fabs(glm::dot(rotation, expected)), 1.0f, 1e-5f)
            << "collider at " << c.Collider.x << ", " << c.Collider.y << ", " << c.Collider.z;
        const glm::vec3 up = rotation * glm::vec3(0.0f, 1.0f, 0.0f);
        EXPECT_NEAR(up.y, 1.0f, 1e-5f);
    }
}

TEST(UtilPaddedIds, IdsBelowAHundredArePaddedToThreeDigits) {
    struct Case {
        int Id;
        const char* Padded;
    };
    const Case cases[] = {{0, "000"},  {5, "005"},  {7, "007"},   {9, "009"},   {10, "010"},
                          {42, "042"}, {99, "099"}, {100, "100"}, {123, "123"}, {350, "350"}};
    for (const Case& c : cases) {
        EXPECT_EQ(Util::GetCharacterHeadName(c.Id), c.Padded);
        EXPECT_EQ(Util::GetCharacterPrefabPath(c.Id), std::string("Prefab/Character/Car/car_") + c.Padded);
        EXPECT_EQ(Util::GetEduCharacterPrefabPath(c.Id),
                  std::string("Prefab/EduCharacter/Car/car_") + c.Padded);
    }
}

TEST(UtilRealScreenPosition, MapsScreenPixelsToTheCanvasAroundItsCentre) {
    struct Case {
        int Width, Height;
        glm::vec3 Screen;
        glm::vec3 Canvas;
    };
    const Case cases[] = {
        {1080, 1920, {540, 960, 7}, {0, 0, 0}},        {1080, 1920, {0, 0, 0}, {-540, -960, 0}},
        {540, 960, {540, 960, 0}, {540, 960, 0}},      {540, 960, {135, 720, 0}, {-270, 480, 0}},
        {2048, 1536, {1024, 768, 0}, {0, 0, 0}},       {2048, 1536, {0, 0, 0}, {-768, -1024, 0}},
        {1000, 1000, {1000, 1000, 0}, {768, 1024, 0}},
    };
    for (const Case& c : cases) {
        const glm::vec3 canvas = Util::RealScreenPosition(c.Screen, c.Width, c.Height);
        EXPECT_NEAR(canvas.x, c.Canvas.x, 1e-3f) << c.Width << "x" << c.Height;
        EXPECT_NEAR(canvas.y, c.Canvas.y, 1e-3f) << c.Width << "x" << c.Height;
        EXPECT_EQ(canvas.z, 0.0f);
    }
}

TEST(UtilScreen, ScaleWidthAndIslandColour) {
    EXPECT_EQ(Util::GetScaleWidth(1080, 1920), 1080);
    EXPECT_EQ(Util::GetScaleWidth(1536, 2048), 1440);
    EXPECT_EQ(Util::GetUiThemeColor(ThemeType::ThemeCity), glm::vec4(1.0f, 0.9098039f, 0.41960785f, 1.0f));
    EXPECT_EQ(Util::GetUiThemeColor(ThemeType::ThemeSnow), Util::GetUiThemeColor(ThemeType::ThemeCity));
}

TEST(UtilRockPath, IsTheThemesRockFolderFollowedByTheName) {
    EXPECT_EQ(Util::GetRockPath("RockS", ThemeType::ThemeCity),
              "Prefab/Obstacle/rock/bingchuan_xuedi_rock/RockS");
    EXPECT_EQ(Util::GetRockPath("RockL", ThemeType::ThemeSnow), "Prefab/Obstacle/rock/huoshan_rock/RockL");
    EXPECT_EQ(Util::GetRockPath("RockM", ThemeType::ThemeComingSoon),
              "Prefab/Obstacle/rock/shenhua_rock/RockM");
}

class UtilWithEngine : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameContext::AttachTo(Engine());
    }
};

TEST_F(UtilWithEngine, LoadRockGivesTheTemplateOrNullWithAWarning) {
    WriteContent("Prefab/Obstacle/rock/normal_rock/RockM.json", R"({"Name": "RockM", "Tag": "RockM"})");
    WriteContent("Prefab/Obstacle/rock/normal_rock/NotATemplate.json", R"({"Objects": []})");
    const nlohmann::json* rock = Util::LoadRock("RockM", ThemeType::ThemeRural);
    ASSERT_NE(rock, nullptr);
    engine::GameObject* copy = engine::SceneBuilder::Instantiate(World(), *rock, "rock");
    EXPECT_EQ(copy->Name(), "RockM");
    EXPECT_TRUE(Util::TagCompare(copy->GetTransform(), TagType::RockM));

    EXPECT_EQ(Util::LoadRock("RockM", ThemeType::ThemeCity), nullptr) << "another theme's folder";
    EXPECT_EQ(Util::LoadRock("NotATemplate", ThemeType::ThemeRural), nullptr);
    EXPECT_EQ(engine::Log::Count("LoadRock"), 2u);
}

TEST_F(UtilWithEngine, TagCompareReadsTheObjectsTag) {
    engine::GameObject* object = World().CreateGameObject("Rock");
    EXPECT_TRUE(Util::TagCompare(object->GetTransform(), TagType::Untagged));
    object->SetTag("WaterHole");
    EXPECT_TRUE(Util::TagCompare(object->GetTransform(), TagType::WaterHole));
    EXPECT_FALSE(Util::TagCompare(object->GetTransform(), TagType::Water));
}

TEST_F(UtilWithEngine, HidingMovesOutOfSight) {
    engine::GameObject* parent = World().CreateGameObject("Parent");
    parent->GetTransform().SetPosition(glm::vec3(10.0f, 20.0f, 30.0f));
    engine::GameObject* item = World().CreateGameObject("Item", &parent->GetTransform());
    item->GetTransform().SetLocalPosition(glm::vec3(1.0f, 2.0f, 3.0f));
    Util::TempHideObj(*item);
    EXPECT_EQ(item->GetTransform().LocalPosition(), glm::vec3(1.0f, -100.0f, 3.0f));

    engine::GameObject* rock = World().CreateGameObject("Rock", &parent->GetTransform());
    rock->GetTransform().SetLocalPosition(glm::vec3(4.0f, 5.0f, 6.0f));
    Util::TempHideRock(rock->GetTransform());
    const glm::vec3 world = rock->GetTransform().Position();
    EXPECT_NEAR(world.x, 0.0f, 1e-4f);
    EXPECT_NEAR(world.y, -1000.0f, 1e-3f);
    EXPECT_NEAR(world.z, 0.0f, 1e-4f);
}

TEST_F(UtilWithEngine, RandomIntArrayHoldsDistinctValuesOfTheRange) {
    Engine().GetRandom().Seed(7);
    for (int round = 0; round < 50; ++round) {
        std::vector<int> all = Util::GenerateRandomIntArray(0, 5, 5);
        std::sort(all.begin(), all.end());
        EXPECT_EQ(all, (std::vector<int>{0, 1, 2, 3, 4}));

        const std::vector<int> three = Util::GenerateRandomIntArray(10, 20, 3);
        ASSERT_EQ(three.size(), 3u);
        EXPECT_EQ(std::set<int>(three.begin(), three.end()).size(), 3u);
        for (const int value : three) {
            EXPECT_GE(value, 10);
            EXPECT_LT(value, 20);
        }
    }
    EXPECT_FALSE(engine::Log::Contains("GenerateRandomIntArray"));
}

TEST_F(UtilWithEngine, RandomIntArrayWithTooFewCandidatesEndsWithWhatItCanDraw) {
    struct Case {
        int Min, Max, Number;
        std::vector<int> Drawable;
    };
    const Case cases[] = {{0, 3, 5, {0, 1, 2}}, {4, 4, 2, {}}, {9, 2, 1, {}}};
    for (const Case& c : cases) {
        engine::Log::Clear();
        std::vector<int> drawn = Util::GenerateRandomIntArray(c.Min, c.Max, c.Number);
        std::sort(drawn.begin(), drawn.end());
        EXPECT_EQ(drawn, c.Drawable) << c.Min << ".." << c.Max << " for " << c.Number;
        EXPECT_EQ(engine::Log::Count("CustomGame GenerateRandomIntArray Error"), 1u);
    }
}

TEST_F(UtilWithEngine, RandomElementComesFromTheWholeList) {
    Engine().GetRandom().Seed(11);
    const std::vector<int> list = {3, 1, 4, 1, 5};
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        seen.insert(Util::SelectRandomElementToNewList(list));
    }
    EXPECT_EQ(seen, (std::set<int>{1, 3, 4, 5}));
    EXPECT_THROW(Util::SelectRandomElementToNewList(std::vector<int>{}), std::out_of_range);
}

TEST_F(UtilWithEngine, AchievementIsReportedOnceTheGoalIsReached) {
    struct Case {
        int Now, Base;
        bool Reported;
    };
    const Case cases[] = {{1000, 1000, true}, {999, 1000, false}, {3500, 3000, true}, {0, 8, false}};
    for (const Case& c : cases) {
        engine::Log::Clear();
        Util::SynAchievement(GameService::AchievementType::DistanceOver1000, c.Now, c.Base);
        EXPECT_EQ(engine::Log::Contains("GameService ReportAchievement"), c.Reported)
            << c.Now << "/" << c.Base;
    }
}

TEST_F(UtilWithEngine, JsonDataIsThePackagedResource) {
    WriteContent("DataConfig/Sample.json", R"({"Value": 3})");
    EXPECT_EQ(Util::GetJsonData("DataConfig/Sample").at("Value"), 3);
}

} // namespace
