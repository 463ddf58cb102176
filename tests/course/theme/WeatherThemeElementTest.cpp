// The weather's daylight: the element stops the day animation of "Directional Light" when
// it is made and again at every change, and sets the island's light intensity; a scene
// without that light is logged and the weather still swaps.
#include "course/theme/WeatherThemeElement.h"

#include "ThemeFixture.h"
#include "engine/anim/Animator.h"
#include "engine/render/Light.h"
#include "frame/GlobalFloatConst.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using themetest::Node;

class WeatherTheme : public themetest::ThemeTest {
protected:
    void SetUp() override {
        // The base set-up comes first, as the files below are written into the content folder it
        // prepares.
        ThemeTest::SetUp();
        // A looping state, so the animation does not come to an end by itself.
        WriteContent("Animators/Day.json", R"({"States": [{"Name": "Day", "Length": 10, "Loop": true}]})");
        for (int t = 0; t < 8; ++t) {
            WritePrefab("Prefab/Test/weather_" + std::to_string(t), Node("weather_" + std::to_string(t)));
            // The position in the list is the island number, so island 3 selects weather_3.
            m_config.Prefab.push_back("Prefab/Test/weather_" + std::to_string(t));
        }
        // The unnumbered template is the one the pools start with; a change must replace it with a
        // numbered one.
        WritePrefab("Prefab/Test/weather", Node("weather"));
        m_config.Name = "weather";
        m_config.Type = ObjectType::Decorate;
    }

    ThemeElementConfig m_config;
};

TEST_F(WeatherTheme, StopsTheDayLightAndSetsTheIslandsIntensity) {
    // The light has to be in the scene before Make, because the element already stops its
    // animation on being made.
    engine::GameObject* sun = World().CreateGameObject("Directional Light");
    auto* light = sun->AddComponent<engine::Light>();
    auto* animator = sun->AddComponent<engine::Animator>();
    animator->SetController("Animators/Day");
    Pools({Pool("weather", ObjectType::Decorate, "Prefab/Test/weather", 1)});
    const auto element = Make(m_config);
    EXPECT_FALSE(animator->Enabled()) << "stopped when the element is made";

    for (const int island : {1, 0, 7}) {
        // Switched on again before each change; otherwise the animator would still be off from the
        // previous stop and the check would prove nothing.
        animator->SetEnabled(true);
        element->UpdateTheme(island);
        EXPECT_FALSE(animator->Enabled());
        EXPECT_EQ(light->Intensity(), GlobalFloatConst::LightIntensity[static_cast<std::size_t>(island)]);
        EXPECT_EQ(PoolOf(ObjectType::Decorate, "weather").PrefabObject.Path,
                  "Prefab/Test/weather_" + std::to_string(island));
    }
    EXPECT_TRUE(engine::Log::Lines().empty());
}

TEST_F(WeatherTheme, WithoutTheLightTheWeatherStillSwaps) {
    // No light is created here, so making the element logs the one line. The count is asserted
    // before that line is read by index.
    Pools({Pool("weather", ObjectType::Decorate, "Prefab/Test/weather", 1)});
    const auto element = Make(m_config);
    ASSERT_EQ(engine::Log::Lines().size(), 1u);
    EXPECT_EQ(engine::Log::Lines()[0].Text,
              "theme element 'weather': the scene has no light named 'Directional Light'");

    element->UpdateTheme(3);
    EXPECT_EQ(PoolOf(ObjectType::Decorate, "weather").PrefabObject.Path, "Prefab/Test/weather_3");
}

} // namespace
