// The shared utilities: interpolation, the fast square root, hiding positions, the yaw
// away from a hit, padded ids and paths, random picks, screen-to-canvas mapping, animator
// parameters, tag tests, cached pictures, screenshots and achievement reports.
#include "frame/Util.h"

#include "engine/EngineFixture.h"
#include "engine/anim/Animator.h"
#include "engine/assets/SceneBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/HiddenWindow.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Texture.h"
#include "frame/GlobalIntConst.h"
#include "frame/GlobalStringConst.h"
#include "frame/context/GameContext.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <numeric>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Checks the Util functions against tables of inputs and exact or near results. The functions that
// only calculate are tested without an engine; the others use UtilWithEngine, which boots one and
// attaches the context, and its subclasses add a rig definition or picture files. UtilScreenshot
// boots separately on a hidden window, because it compares pictures with a drawn frame. Many tests
// write content files first, call Util, then read both the result and the log, which is cleared
// between cases where lines are counted.
TEST(UtilParaboleLerp, SmoothStepsToTheMiddleThenRunsLinearlyToTheEnd) {
    struct Case {
        float Start, End, Mid, MidInRate, ResultRate, Expected;
    };
    // The smooth-step weight is 3t² - 2t³, with t the rate divided by MidInRate. In the third row
    // t is 0.125 / 0.5 = 0.25, the weight is 0.15625 and the result 4 * 0.15625 = 0.625. A
    // MidInRate of 0 must skip this part, since it would divide by zero.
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
    // Growing by one percent a step gives each power of ten about the same number of samples,
    // roughly 3000 over the thirteen covered. A fixed step would hardly touch the small numbers.
    for (float number = 1e-6f; number < 1e7f; number *= 1.01f) {
        FloatUnionLong middle;
        const float root = Util::QuickSqrt(middle, number);
        const float exact = std::sqrt(number);
        ASSERT_LE(std::fabs(root - exact), exact * 1e-4f) << "sqrt of " << number;
    }
    FloatUnionLong middle;
    EXPECT_NEAR(Util::QuickSqrt(middle, 4.0f), 2.0f, 2.0f * 1e-4f);
    // Compared exactly, because a tolerance relative to a root of 0 would be 0 as well.
    EXPECT_EQ(Util::QuickSqrt(middle, 0.0f), 0.0f);
}

TEST(FloatUnionLong, TheFloatIsTheLowHalfAndTheUpperHalfIsKept) {
    FloatUnionLong value;
    // The upper half gets a recognisable pattern first. Storing 1.0f, whose bits are 0x3f800000,
    // must replace the low 32 bits and leave that pattern as it was.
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
    // The yaw follows the slope z / x with its sign turned: (-1, 0, -1) has slope 1 and gives -45
    // degrees, (1, 0, -1) has slope -1 and gives 45. Points on either side along x both give 0,
    // the centre itself gives 0 in spite of 0 / 0, and the height of 3 in the last case changes
    // nothing.
    const Case cases[] = {
        {{-5, 0, 0}, 0.0f}, {{5, 0, 0}, 0.0f},     {{0, 0, -5}, -90.0f}, {{0, 0, 5}, 90.0f},
        {{0, 0, 0}, 0.0f},  {{-1, 0, -1}, -45.0f}, {{1, 0, -1}, 45.0f},  {{-5, 3, 0}, 0.0f},
    };
    for (const Case& c : cases) {
        const glm::quat rotation = Util::ColliderRotation(c.Collider, glm::vec3(0.0f));
        const glm::quat expected = engine::Transform::FromEuler(glm::vec3(0.0f, c.Yaw, 0.0f));
        // A quaternion and its negative are the same rotation, so a dot product of -1 is as good a
        // match as 1.
        EXPECT_NEAR(std::fabs(glm::dot(rotation, expected)), 1.0f, 1e-5f)
            << "collider at " << c.Collider.x << ", " << c.Collider.y << ", " << c.Collider.z;
        // The up vector must stay upright, which rules out a tilt on top of the yaw.
        const glm::vec3 up = rotation * glm::vec3(0.0f, 1.0f, 0.0f);
        EXPECT_NEAR(up.y, 1.0f, 1e-5f);
    }
}

TEST(UtilPaddedIds, IdsBelowAHundredArePaddedToThreeDigits) {
    struct Case {
        int Id;
        const char* Padded;
    };
    // The values sit on both sides of each change in digit count: 9 gets two zeros, 10 and 99 get
    // one, 100 gets none. The head name and both prefab paths must agree on the padding.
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
    // On 540 x 960 one pixel is two canvas units: (135 - 270) * 2 = -270 and (720 - 480) * 2 =
    // 480. The wider shapes map to a canvas of 1536 x 2048 with each axis scaled on its own, so on
    // 1000 x 1000 the corner, 500 pixels from the centre both ways, lands at (768, 1024). The
    // depth of 7 in the first case must come back as 0.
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
    // The width is rescaled to a height of 1920: 1536 * 1920 / 2048 = 1440.
    EXPECT_EQ(Util::GetScaleWidth(1536, 2048), 1440);
    EXPECT_EQ(Util::GetUiThemeColor(ThemeType::ThemeCity), glm::vec4(1.0f, 0.9098039f, 0.41960785f, 1.0f));
    EXPECT_EQ(Util::GetUiThemeColor(ThemeType::ThemeSnow), Util::GetUiThemeColor(ThemeType::ThemeCity));
}

TEST(UtilRockPath, IsTheThemesRockFolderFollowedByTheName) {
    // The folder names do not follow from the theme names, so the pairs are spelled out here; the
    // rock's name is appended unchanged.
    EXPECT_EQ(Util::GetRockPath("RockS", ThemeType::ThemeCity),
              "Prefab/Obstacle/rock/bingchuan_xuedi_rock/RockS");
    EXPECT_EQ(Util::GetRockPath("RockL", ThemeType::ThemeSnow), "Prefab/Obstacle/rock/huoshan_rock/RockL");
    EXPECT_EQ(Util::GetRockPath("RockM", ThemeType::ThemeComingSoon),
              "Prefab/Obstacle/rock/shenhua_rock/RockM");
}

class UtilWithEngine : public enginetest::EngineTest {
protected:
    // The base set-up has to come first, because it provides the engine that the context is
    // attached for. Util's functions take no engine argument, so the context must be in place
    // before a test calls them.
    void SetUp() override {
        EngineTest::SetUp();
        Test().AttachContext();
    }
};

TEST_F(UtilWithEngine, LoadRockGivesTheTemplateOrNullWithAWarning) {
    WriteContent("Prefab/Obstacle/rock/normal_rock/RockM.json", R"({"Name": "RockM", "Tag": "RockM"})");
    // Valid JSON, but in the shape of a list of objects instead of a single template, so LoadRock
    // must turn it down even though the file can be read.
    WriteContent("Prefab/Obstacle/rock/normal_rock/NotATemplate.json", R"({"Objects": []})");
    const nlohmann::json* rock = Util::LoadRock("RockM", ThemeType::ThemeRural);
    ASSERT_NE(rock, nullptr);
    engine::GameObject* copy = engine::SceneBuilder::Instantiate(World(), *rock, "rock");
    EXPECT_EQ(copy->Name(), "RockM");
    EXPECT_TRUE(Util::TagCompare(copy->GetTransform(), TagType::RockM));

    EXPECT_EQ(Util::LoadRock("RockM", ThemeType::ThemeCity), nullptr) << "another theme's folder";
    EXPECT_EQ(Util::LoadRock("NotATemplate", ThemeType::ThemeRural), nullptr);
    // One line for the missing file and one for the wrong shape; the successful load adds none.
    EXPECT_EQ(engine::Log::Count("LoadRock"), 2u);
}

TEST_F(UtilWithEngine, TagCompareReadsTheObjectsTag) {
    engine::GameObject* object = World().CreateGameObject("Rock");
    EXPECT_TRUE(Util::TagCompare(object->GetTransform(), TagType::Untagged));
    object->SetTag("WaterHole");
    EXPECT_TRUE(Util::TagCompare(object->GetTransform(), TagType::WaterHole));
    EXPECT_FALSE(Util::TagCompare(object->GetTransform(), TagType::Water));
}

// A character rig's parameters under the ids the run and the hub set.
class UtilAnimator : public UtilWithEngine {
protected:
    // Runs after the base set-up because WriteContent needs the content folder. The parameter
    // names must be the ones behind the GlobalIntConst ids, and the types must suit the setters,
    // or the final log check of the test fails.
    void SetUp() override {
        UtilWithEngine::SetUp();
        WriteContent("Animators/Rig.json", R"({
          "Parameters": [
            {"Name": "state", "Type": "Int"},
            {"Name": "trigger", "Type": "Bool"},
            {"Name": "speedScale", "Type": "Float", "Default": 1}
          ],
          "States": [{"Name": "Idle", "Length": 1, "Loop": true}]})");
    }
    // The rig is returned without a step, so it has not entered its first state yet. A caller that
    // wants it ready has to step the world.
    engine::Animator& MakeRig() {
        auto* animator = World().CreateGameObject("Rig")->AddComponent<engine::Animator>();
        animator->SetController("Animators/Rig");
        return *animator;
    }
};

TEST_F(UtilAnimator, ASwitchedOnAnimatorTakesTheValueAndOnlyAReadyOneSaysSo) {
    struct Condition {
        const char* Name;
        std::function<void(engine::Animator&)> Prepare;
        bool Reported;
        bool Taken;
    };
    // Reported is what the setter returns, Taken is whether the value can be read back. They
    // differ before the first state: the value is stored although the call returns false. The last
    // two conditions step first, so switching the rig off is the sole reason for the refusal.
    const Condition conditions[] = {
        {"ready", [this](engine::Animator&) { Step(); }, true, true},
        {"before its first state", [](engine::Animator&) {}, false, true},
        {"disabled",
         [this](engine::Animator& rig) {
             Step();
             rig.SetEnabled(false);
         },
         false, false},
        {"on an inactive object",
         [this](engine::Animator& rig) {
             Step();
             rig.GetGameObject()->SetActive(false);
         },
         false, false},
    };
    struct Setter {
        const char* Name;
        std::function<bool(engine::Animator&)> Set;
        std::function<bool(const engine::Animator&)> Holds;
    };
    // Holds reads by id even after a set by name, which proves that both reach the same parameter.
    // The values differ from what the rig starts with, such as 2.5 against a default of 1, so a
    // refused call can be told from an accepted one.
    const Setter setters[] = {
        {"bool by id",
         [](engine::Animator& rig) { return Util::AnimatorSetBool(&rig, GlobalIntConst::Trigger, true); },
         [](const engine::Animator& rig) { return rig.GetBool(GlobalIntConst::Trigger); }},
        {"bool by name", [](engine::Animator& rig) { return Util::AnimatorSetBool(rig, "trigger", true); },
         [](const engine::Animator& rig) { return rig.GetBool(GlobalIntConst::Trigger); }},
        {"int by id",
         [](engine::Animator& rig) { return Util::AnimatorSetInteger(rig, GlobalIntConst::State, 3); },
         [](const engine::Animator& rig) { return rig.GetInteger(GlobalIntConst::State) == 3; }},
        {"int by name", [](engine::Animator& rig) { return Util::AnimatorSetInteger(rig, "state", 3); },
         [](const engine::Animator& rig) { return rig.GetInteger(GlobalIntConst::State) == 3; }},
        {"float by id",
         [](engine::Animator& rig) { return Util::AnimatorSetFloat(rig, GlobalIntConst::SpeedScale, 2.5f); },
         [](const engine::Animator& rig) { return rig.GetFloat(GlobalIntConst::SpeedScale) == 2.5f; }},
        {"float by name",
         [](engine::Animator& rig) { return Util::AnimatorSetFloat(rig, "speedScale", 2.5f); },
         [](const engine::Animator& rig) { return rig.GetFloat(GlobalIntConst::SpeedScale) == 2.5f; }},
    };
    for (const Condition& condition : conditions) {
        for (const Setter& setter : setters) {
            // A new rig for each of the 24 pairs keeps a value set by one setter from passing as
            // the success of the next.
            engine::Animator& rig = MakeRig();
            condition.Prepare(rig);
            EXPECT_EQ(setter.Set(rig), condition.Reported) << setter.Name << ", " << condition.Name;
            EXPECT_EQ(setter.Holds(rig), condition.Taken) << setter.Name << ", " << condition.Name;
            // A value stored before the first state must outlive the entry into that state, and a
            // refused one must not turn up late.
            Step();
            EXPECT_EQ(setter.Holds(rig), condition.Taken)
                << setter.Name << ", " << condition.Name << ", a frame on";
        }
    }
    EXPECT_FALSE(Util::AnimatorSetBool(nullptr, GlobalIntConst::Trigger, true));
    EXPECT_FALSE(engine::Log::Contains("Animator on")) << "every value went to a parameter of its type";
}

TEST_F(UtilWithEngine, TagCompareOfAColliderReadsTheTagOfItsOwnObject) {
    // A water rim inside a hole that carries the body: the rim's contacts report its own tag.
    engine::GameObject* hole = World().CreateGameObject("Hole");
    // The hole and its rim get different tags while sharing one body. A comparison that went
    // through the body's object would call the rim a WaterHole.
    hole->SetTag("WaterHole");
    hole->AddComponent<engine::Rigidbody>()->SetKinematic(true);
    engine::GameObject* rim = World().CreateGameObject("Rim", &hole->GetTransform());
    rim->SetTag("Water");
    const engine::Collider* holeCollider = hole->AddComponent<engine::BoxCollider>();
    const engine::Collider* rimCollider = rim->AddComponent<engine::SphereCollider>();
    // Makes sure the rim really hangs on the hole's body; without that the cases below would not
    // tell the two ways of reading the tag apart.
    ASSERT_EQ(rimCollider->AttachedRigidbody(), hole->GetComponent<engine::Rigidbody>());
    struct Case {
        const engine::Collider* Collider;
        TagType Type;
        bool Same;
    };
    const Case cases[] = {{holeCollider, TagType::WaterHole, true},
                          {holeCollider, TagType::Water, false},
                          {rimCollider, TagType::Water, true},
                          {rimCollider, TagType::WaterHole, false},
                          {rimCollider, TagType::Untagged, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(Util::TagCompare(*c.Collider, c.Type), c.Same)
            << c.Collider->GetGameObject()->Name() << " against " << GlobalStringConst::GetString(c.Type);
    }
}

TEST_F(UtilWithEngine, HidingMovesOutOfSight) {
    engine::GameObject* parent = World().CreateGameObject("Parent");
    parent->GetTransform().SetPosition(glm::vec3(10.0f, 20.0f, 30.0f));
    engine::GameObject* item = World().CreateGameObject("Item", &parent->GetTransform());
    item->GetTransform().SetLocalPosition(glm::vec3(1.0f, 2.0f, 3.0f));
    Util::TempHideObj(*item);
    // Only the local height changes. With the parent at height 20 the item ends at -80 in the
    // world, and its local x and z stay ready for use when it is shown again.
    EXPECT_EQ(item->GetTransform().LocalPosition(), glm::vec3(1.0f, -100.0f, 3.0f));

    engine::GameObject* rock = World().CreateGameObject("Rock", &parent->GetTransform());
    rock->GetTransform().SetLocalPosition(glm::vec3(4.0f, 5.0f, 6.0f));
    // The rock is moved in world space: to reach (0, -1000, 0) under a parent at (10, 20, 30), its
    // local position has to become (-10, -1020, -30). The checks allow a small error for that
    // conversion.
    Util::TempHideRock(rock->GetTransform());
    const glm::vec3 world = rock->GetTransform().Position();
    EXPECT_NEAR(world.x, 0.0f, 1e-4f);
    EXPECT_NEAR(world.y, -1000.0f, 1e-3f);
    EXPECT_NEAR(world.z, 0.0f, 1e-4f);
}

TEST_F(UtilWithEngine, RandomIntArrayHoldsDistinctValuesOfTheRange) {
    // A fixed seed makes the draws the same on each run, so a failure can be repeated.
    Engine().GetRandom().Seed(7);
    for (int round = 0; round < 50; ++round) {
        // Asking for as many numbers as the range holds leaves one possible set, 0 to 4, since the
        // upper bound is excluded. Sorting removes the random order before the comparison.
        std::vector<int> all = Util::GenerateRandomIntArray(0, 5, 5);
        std::sort(all.begin(), all.end());
        EXPECT_EQ(all, (std::vector<int>{0, 1, 2, 3, 4}));

        const std::vector<int> three = Util::GenerateRandomIntArray(10, 20, 3);
        ASSERT_EQ(three.size(), 3u);
        // A set drops duplicates, so a size of 3 means that the three values are distinct.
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
    // The range 0 to 3 has three candidates for five places, so three come back. An empty range
    // and a reversed one give an empty list. Each call logs one error, however many numbers it
    // falls short.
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
    // Each of the five positions is missed by 200 draws with a chance of 0.8 to the power of 200,
    // which is next to nothing. The two 1s merge in the set, leaving four values.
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
    // The goal counts as reached when Now equals Base, so 1000 of 1000 is reported and 999 is not.
    // The same achievement type is passed throughout, which shows that the numbers decide and not
    // the type.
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

class UtilCachedPictures : public UtilWithEngine {
protected:
    // A picture of the content folder, "TextureCache/Theme/3" for example.
    void WritePicture(const std::string& assetPath, const engine::Texture& picture) {
        const std::filesystem::path file = Engine().GetResources().Root() / (assetPath + ".png");
        std::filesystem::create_directories(file.parent_path());
        // A failed ASSERT in a helper leaves just the helper. The test goes on and then fails
        // where it looks for the picture.
        ASSERT_TRUE(picture.SavePng(file));
    }
};

TEST_F(UtilCachedPictures, CacheTextureLoadsThePictureOfTheIndexInItsFolder) {
    // One-pixel pictures told apart by their red channel.
    for (const int index : {0, 3, 12}) {
        engine::Texture picture(1, 1);
        // The red byte is twenty times the index: 60 for 3 and 240 for 12. Dividing by 255 makes
        // the value land on a whole byte, and an index above 12 would no longer fit.
        picture.SetPixel(0, 0, {static_cast<float>(index * 20) / 255.0f, 0.0f, 0.0f, 1.0f});
        WritePicture("TextureCache/Theme/" + std::to_string(index), picture);
    }
    struct Case {
        int Index;
        int Red; // -1: no such picture
    };
    const Case cases[] = {{0, 0}, {3, 60}, {12, 240}, {1, -1}, {-1, -1}};
    for (const Case& c : cases) {
        engine::Log::Clear();
        const std::shared_ptr<engine::Texture> texture = Util::CacheTexture("TextureCache/Theme", c.Index);
        if (c.Red < 0) {
            EXPECT_EQ(texture, nullptr) << "index " << c.Index;
            // Counted before the next call, which asks for the same missing picture again and
            // could add a line of its own.
            EXPECT_EQ(engine::Log::Count("TextureCache/Theme/" + std::to_string(c.Index) + ".png"), 1u);
            EXPECT_TRUE(Util::CacheTextureColor("TextureCache/Theme", c.Index).empty());
            continue;
        }
        ASSERT_NE(texture, nullptr) << "index " << c.Index;
        EXPECT_EQ(texture->Pixels()[0], c.Red) << "index " << c.Index;
    }
}

TEST_F(UtilCachedPictures, CacheTextureColorGivesThePixelsRowByRowFromTheBottom) {
    engine::Texture picture(2, 2);
    picture.SetPixel(0, 0, {1.0f, 0.0f, 0.0f, 1.0f});
    picture.SetPixel(1, 0, {0.0f, 1.0f, 0.0f, 1.0f});
    picture.SetPixel(0, 1, {0.0f, 0.0f, 1.0f, 1.0f});
    picture.SetPixel(1, 1, {1.0f, 1.0f, 1.0f, 128.0f / 255.0f});
    WritePicture("TextureCache/Character/7", picture);
    // Four bytes per pixel in the order red, green, blue, alpha: red and green from row 0, then
    // blue and the half-transparent white from row 1. The alpha of 128 shows that transparency is
    // passed on as well.
    const std::vector<std::uint8_t> bottomLeftFirst = {255, 0, 0,   255, 0,   255, 0,   255,
                                                       0,   0, 255, 255, 255, 255, 255, 128};
    EXPECT_EQ(Util::CacheTextureColor("TextureCache/Character", 7), bottomLeftFirst);
    const std::shared_ptr<engine::Texture> cached = Util::CacheTexture("TextureCache/Character", 7);
    ASSERT_NE(cached, nullptr);
    // The form that takes a loaded texture must give the same bytes as the form that takes a
    // folder and an index.
    EXPECT_EQ(Util::CacheTextureColor(*cached), bottomLeftFirst);
}

TEST_F(UtilWithEngine, ScreenshotOnADeviceThatKeepsNoFrameIsEmptyWithAWarning) {
    EXPECT_TRUE(Util::CaptureScreenshotAll().empty());
    EXPECT_EQ(engine::Log::Count("CaptureScreenshot"), 1u);
}

// A tall phone's shape (1 : 2.67) on a hidden window: a red box in the middle and a green
// one up and to the left, before a blue background that the frame keeps see-through.
class UtilScreenshot : public enginetest::EngineTest {
protected:
    static constexpr int Width = 180;
    static constexpr int Height = 480;

    // The window has to exist before the scene is built and stepped. When there is none, the
    // set-up ends early and the rest is left undone.
    void SetUp() override {
        EngineTest::SetUp();
        m_window = BootOnHiddenWindow(Width, Height);
        if (!m_window) {
            return;
        }
        Test().AttachContext();
        // Full white ambient light lets the boxes appear in their plain material colours, which
        // the tests compare exactly.
        engine::RenderSettings::Current().AmbientLight = glm::vec3(1.0f);
        World().CreateGameObject("Camera")->AddComponent<engine::Camera>()->SetBackgroundColor(
            {0.0f, 0.0f, 1.0f, 0.0f});
        AddBox({0.0f, 0.0f, 5.0f}, 1.5f, {1.0f, 0.0f, 0.0f, 1.0f});
        // Placing the second box off both axes makes the picture lopsided, so a shot that is
        // mirrored or upside down does not match the frame.
        AddBox({-0.8f, 2.0f, 6.0f}, 0.8f, {0.0f, 1.0f, 0.0f, 1.0f});
        Step();
    }

    void AddBox(const glm::vec3& position, float size, const glm::vec4& color) {
        engine::GameObject* box = World().CreateGameObject("Box");
        box->GetTransform().SetPosition(position);
        box->GetTransform().SetLocalScale(glm::vec3(size));
        auto* renderer = box->AddComponent<engine::MeshRenderer>();
        renderer->SetMesh(engine::Mesh::Primitive(engine::PrimitiveType::Cube));
        renderer->SetSharedMaterial(std::make_shared<engine::Material>(color));
    }

    // The PNG written where a share keeps it and read back; null when it does not decode.
    std::shared_ptr<engine::Texture> Decode(const std::vector<std::uint8_t>& png) {
        const std::filesystem::path file = Engine().DataPath() / "share.png";
        // The temporary stream closes at the end of this statement, so the bytes are in the file
        // before Load opens it.
        std::ofstream(file, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        return engine::Texture::Load(file);
    }

    // Pixels of `shot` whose colour differs from the frame's inside `rect`, or that are not opaque.
    int Mismatches(const engine::Texture& shot, const engine::PixelRect& rect) const {
        // Captures the same rectangle straight from the window, so a shot of the right size taken
        // from the wrong place shows up as mismatches.
        const std::optional<engine::Texture> frame = m_window->Capture(rect);
        if (!frame) {
            ADD_FAILURE() << "the frame could not be captured";
            // Reports the whole area as different, so a caller expecting 0 fails too.
            return rect.Width * rect.Height;
        }
        int mismatches = 0;
        for (int y = 0; y < rect.Height; ++y) {
            for (int x = 0; x < rect.Width; ++x) {
                // The frame's own alpha is replaced by 1: the shot must keep the colours but be
                // opaque where the frame is see-through.
                const glm::vec4 expected(glm::vec3(frame->GetPixel(x, y)), 1.0f);
                mismatches += shot.GetPixel(x, y) == expected ? 0 : 1;
            }
        }
        return mismatches;
    }

    engine::WindowBackend* m_window = nullptr;
};

TEST_F(UtilScreenshot, TheWholeScreenIsAnOpaquePngOfTheFrame) {
    const std::optional<engine::Texture> corner = m_window->Capture({0, 0, 1, 1});
    ASSERT_TRUE(corner.has_value());
    // If the frame were opaque already, finding an opaque shot below would prove nothing.
    ASSERT_LT(corner->GetPixel(0, 0).w, 1.0f) << "the frame keeps the background's alpha";
    const std::shared_ptr<engine::Texture> shot = Decode(Util::CaptureScreenshotAll());
    ASSERT_NE(shot, nullptr);
    ASSERT_EQ(shot->Width(), Width);
    ASSERT_EQ(shot->Height(), Height);
    EXPECT_EQ(shot->GetPixel(0, 0), glm::vec4(0.0f, 0.0f, 1.0f, 1.0f));
    EXPECT_EQ(shot->GetPixel(Width / 2, Height / 2), glm::vec4(1.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_EQ(Mismatches(*shot, {0, 0, Width, Height}), 0);
}

TEST_F(UtilScreenshot, TheRectangleIsCutToTheScreen) {
    struct Case {
        engine::PixelRect Asked;
        engine::PixelRect Shown; // width 0: nothing of it is on the screen
    };
    // The shown part is the overlap with 180 x 480. A rectangle from x -10 with width 200 reaches
    // to 190 and is cut to 0 and 180; one from (170, 470) keeps 10 x 10 of its 20 x 20. Starting
    // at x 180 is just past the last column, 179, and 20 rows from -20 end just below row 0, so
    // both show nothing, as does a width of 0.
    const Case cases[] = {
        {{10, 20, 64, 32}, {10, 20, 64, 32}},
        // The share pause's character area on this screen: 800 x 1400 of the 1920-high canvas,
        // centred, so wider than the screen.
        {{-10, 85, 200, 350}, {0, 85, 180, 350}},
        {{170, 470, 20, 20}, {170, 470, 10, 10}},
        {{-50, -50, 400, 600}, {0, 0, Width, Height}},
        {{Width, 0, 10, 10}, {}},
        {{0, -20, 50, 20}, {}},
        {{10, 10, 0, 5}, {}},
    };
    for (const Case& c : cases) {
        engine::Log::Clear();
        const std::vector<std::uint8_t> png = Util::CaptureScreenshot(c.Asked);
        const std::string asked = std::to_string(c.Asked.X) + ", " + std::to_string(c.Asked.Y) + ", " +
                                  std::to_string(c.Asked.Width) + " x " + std::to_string(c.Asked.Height);
        if (c.Shown.Width == 0) {
            EXPECT_TRUE(png.empty()) << asked;
            EXPECT_EQ(engine::Log::Count("CaptureScreenshot"), 1u) << asked;
            continue;
        }
        const std::shared_ptr<engine::Texture> shot = Decode(png);
        ASSERT_NE(shot, nullptr) << asked;
        ASSERT_EQ(shot->Width(), c.Shown.Width) << asked;
        ASSERT_EQ(shot->Height(), c.Shown.Height) << asked;
        // Compares against the cut rectangle's place in the frame, so the origin must have been
        // moved along with the size.
        EXPECT_EQ(Mismatches(*shot, c.Shown), 0) << asked;
    }
}

} // namespace
