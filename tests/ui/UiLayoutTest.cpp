// The layout components on screens of several shapes: the stretched x scale, the hit area
// of the orientation, and offsets that are always taken from the starting position.
#include "engine/EngineFixture.h"
#include "engine/assets/ContentError.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/widgets/BoxCollider2D.h"
#include "engine/widgets/RawImage.h"
#include "engine/widgets/UiRoot.h"
#include "frame/ClassFactory.h"
#include "ui/AutoOffset.h"
#include "ui/AutoScale.h"
#include "ui/BoxColliderAdaptive.h"
#include "ui/UiClasses.h"

#include <nlohmann/json.hpp>
#include <ostream>

namespace {

// Puts layout components on objects under one lazily made UI root, sets the device's screen size
// and compares the resulting scales, sizes and positions with worked-out values. The parameterised
// suite runs two tests on five screens, giving each component its fields before it wakes or
// starts. The offset test sets no screen size and checks repeated shifts, while the last test goes
// through the component registry and loads fields from JSON without a world object.
class LayoutTest : public enginetest::EngineTest {
protected:
    engine::GameObject* Object(const std::string& name, bool active = true) {
        if (!m_root) {
            m_root = World().CreateGameObject("UiRoot");
            m_root->AddComponent<engine::UiRoot>();
        }
        engine::GameObject* object = World().CreateGameObject(name, &m_root->GetTransform());
        // Switched off before the caller adds components, so with active false a component's
        // fields can be set before it wakes.
        object->SetActive(active);
        return object;
    }

private:
    engine::GameObject* m_root = nullptr;
};

struct ScreenCase {
    int Width;
    int Height;
    float XScale; // for a reference of 9:16 designed at x scale 1.2
    bool Portrait;
    friend void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.Width << "x" << c.Height; }
};

class LayoutOnScreen : public LayoutTest, public ::testing::WithParamInterface<ScreenCase> {
protected:
    void SetUp() override {
        LayoutTest::SetUp();
        // The size is set before the test body runs, so components that read the screen on waking
        // or starting see this case's shape.
        Device().SetScreenSize(GetParam().Width, GetParam().Height);
    }
};

TEST_P(LayoutOnScreen, AutoScaleStretchesOnlyTheWidthToTheScreensShape) {
    engine::GameObject* object = Object("Banner", false);
    // The starting x of 5.0 must be replaced, not multiplied, while y and z must come through
    // untouched.
    object->GetTransform().SetLocalScale({5.0f, 0.8f, 0.5f});
    auto* scale = object->AddComponent<AutoScale>();
    scale->OriXscale = 1.2f;
    scale->OriScreenRate = 9.0f / 16.0f;
    // No Step follows the switch-on, so the scaling must be done by the time SetActive returns.
    object->SetActive(true);
    const glm::vec3 scaled = object->GetTransform().LocalScale();
    EXPECT_NEAR(scaled.x, GetParam().XScale, 1e-4f);
    EXPECT_EQ(scaled.y, 0.8f);
    EXPECT_EQ(scaled.z, 0.5f);
}

TEST_P(LayoutOnScreen, BoxColliderAdaptiveTakesTheSizeOfTheOrientationAndMatchesItsWidget) {
    engine::GameObject* object = Object("Button");
    const glm::vec2 portrait{400, 200};
    const glm::vec2 landscape{600, 150};
    object->AddComponent<engine::RawImage>()->SetSize(GetParam().Portrait ? portrait : landscape);
    auto* collider = object->AddComponent<engine::BoxCollider2D>();
    auto* adaptive = object->AddComponent<BoxColliderAdaptive>();
    // Index 0 holds the portrait size and index 1 the landscape size: 400 by 200 against 600 by
    // 150.
    adaptive->Config.WidthArray = {portrait.x, landscape.x};
    adaptive->Config.HeightArray = {portrait.y, landscape.y};
    EXPECT_EQ(collider->Size(), glm::vec2(100, 100)) << "the size changes when the component starts";
    Step();
    EXPECT_EQ(collider->Size(), GetParam().Portrait ? portrait : landscape);
    const engine::UiRect hit = collider->CanvasRect();
    const engine::UiRect drawn = object->GetComponent<engine::RawImage>()->CanvasRect();
    EXPECT_EQ(hit.Min, drawn.Min);
    EXPECT_EQ(hit.Max, drawn.Max);
}

// The expected scale is 1.2 times the screen's width over height, divided by 9/16. For 1080x2400
// that is 1.2 * 0.45 / 0.5625 = 0.96, narrower than designed; for 1000x1000 it is about 2.13. The
// square screen counts as landscape.
INSTANTIATE_TEST_SUITE_P(
    Screens, LayoutOnScreen,
    ::testing::Values(ScreenCase{1080, 1920, 1.2f, true}, ScreenCase{1440, 2560, 1.2f, true},
                      ScreenCase{1080, 2400, 0.96f, true},
                      ScreenCase{2560, 1080, 1.2f * (2560.0f / 1080.0f) * 16.0f / 9.0f, false},
                      ScreenCase{1000, 1000, 1.2f * 16.0f / 9.0f, false}));

TEST_F(LayoutTest, OffsetsAreTakenFromTheStartingPositionEvenBeforeTheObjectWakes) {
    struct Case {
        bool IsAdd;
        bool Awake;
        glm::vec3 Expected;
    };
    const glm::vec3 start{10, 20, 0};
    const glm::vec3 offset{5, -50, 0};
    for (const Case& c : {Case{true, true, start + offset}, Case{false, true, start - offset},
                          Case{true, false, start + offset}}) {
        SCOPED_TRACE(testing::Message() << "IsAdd " << c.IsAdd << ", awake " << c.Awake);
        engine::GameObject* object = Object("Panel", c.Awake);
        object->GetTransform().SetLocalPosition(start);
        auto* shift = object->AddComponent<AutoOffset>();
        shift->IsAdd = c.IsAdd;
        // With start (10, 20) and offset (5, -50), adding gives (15, -30) and subtracting gives
        // (5, 70). Offsetting twice must give the same, not (20, -80).
        shift->Offset(offset);
        shift->Offset(offset);
        EXPECT_EQ(object->GetTransform().LocalPosition(), c.Expected);
        // Only the third case really wakes here, with its object already moved to (15, -30).
        // Taking that as the start would put the next offset at (20, -80).
        object->SetActive(true);
        shift->Offset(offset);
        EXPECT_EQ(object->GetTransform().LocalPosition(), c.Expected) << "waking keeps the first start";
    }
}

TEST_F(LayoutTest, SceneFilesNameTheComponentsAndBadSizesAreContentErrors) {
    ClassFactory factory;
    RegisterUiClasses(factory);
    struct Case {
        const char* Type;
        nlohmann::json Fields;
        bool Loads;
    };
    // A zero screen rate, one width for two orientations and a label key of "Selected" are turned
    // down, while "Select" loads; "Null" is accepted in the list of static keys.
    const std::vector<Case> cases = {
        {"AutoOffset", {{"IsAdd", true}, {"GroupId", 2}}, true},
        {"AutoScale", {{"OriXscale", 1.0}, {"OriScreenRate", 0.5625}}, true},
        {"AutoScale", {{"OriXscale", 1.0}, {"OriScreenRate", 0.0}}, false},
        {"BoxColliderAdaptive", {{"Config", {{"WidthArray", {1, 2}}, {"HeightArray", {3, 4}}}}}, true},
        {"BoxColliderAdaptive", {{"Config", {{"WidthArray", {1}}, {"HeightArray", {3, 4}}}}}, false},
        {"AutoCreateStaticLabel", {{"StaticLabelTextKey", "Select"}}, true},
        {"AutoCreateStaticLabel", {{"StaticLabelTextKey", "Selected"}}, false},
        {"AutoCreateDynamicLabel",
         {{"Config",
           {{"StaticLabelTextKeyArray", {"Level", "Null"}},
            {"DynamicLabelTextTypeArray", {"intText"}},
            {"CacheLength", 3}}}},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Fields.dump());
        const engine::ComponentRegistry::Entry* entry = engine::ComponentRegistry::Find(c.Type);
        ASSERT_NE(entry, nullptr) << c.Type;
        ASSERT_NE(entry->Load, nullptr) << c.Type;
        const std::unique_ptr<engine::Component> component = entry->Create();
        const engine::FieldReader fields(c.Fields, "scene");
        if (c.Loads) {
            EXPECT_NO_THROW(entry->Load(*component, fields));
        } else {
            EXPECT_THROW(entry->Load(*component, fields), engine::ContentError);
        }
    }
}

} // namespace
