// A scene look writes its fog and ambient light into its engine's render settings each
// time its object becomes active, so the look last shown wins; bad fields stop the build.
#include "engine/render/SceneLook.h"

#include "engine/EngineFixture.h"
#include "engine/assets/ContentError.h"
#include "engine/assets/EngineComponents.h"
#include "engine/assets/SceneBuilder.h"
#include "engine/render/RenderSettings.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>

namespace {

using nlohmann::json;

// Builds scene looks from JSON through the scene builder and checks what lands in the engine's
// render settings. SetUp registers the engine's components after the base fixture is ready, so
// that the builder knows the SceneLook type by name. One test holds a reference to the settings
// and watches them while two looks are switched on and off. The parameterised tests feed the same
// Build helper a bad field and read the message of the ContentError it throws.
class SceneLookTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::RegisterEngineComponents();
    }

    // The look is taken by value because the type name is written into it; the caller passes just
    // the fields under test. With active false the object is built switched off, so its look has
    // not been applied yet.
    engine::GameObject* Build(const std::string& name, json look, bool active = true) {
        look["Type"] = "SceneLook";
        const json tree = {{"Name", name}, {"Active", active}, {"Components", json::array({look})}};
        return engine::SceneBuilder::Instantiate(World(), tree, "content/Prefab/Test.json");
    }
};

TEST_F(SceneLookTest, TheLookShownLastSetsFogAndAmbient) {
    const engine::RenderSettings& settings = Engine().GetRenderSettings();
    engine::GameObject* snow = Build("snow", {{"FogColor", {0.9, 0.95, 1}},
                                              {"AmbientLight", {0.6, 0.6, 0.7}},
                                              {"FogStart", 120},
                                              {"FogEnd", 230}});
    EXPECT_TRUE(settings.Fog);
    EXPECT_EQ(settings.FogColor, glm::vec3(0.9f, 0.95f, 1.0f));
    EXPECT_EQ(settings.AmbientLight, glm::vec3(0.6f, 0.6f, 0.7f));
    EXPECT_EQ(settings.FogStart, 120.0f);
    EXPECT_EQ(settings.FogEnd, 230.0f);

    engine::GameObject* punk = Build("punk", {{"FogColor", {0.3, 0.1, 0.5}}}, false);
    EXPECT_EQ(settings.FogColor, glm::vec3(0.9f, 0.95f, 1.0f)) << "an inactive look changes nothing";
    // The snow look stays active here, so the change comes from punk being shown, not from snow
    // going away.
    punk->SetActive(true);
    EXPECT_EQ(settings.FogColor, glm::vec3(0.3f, 0.1f, 0.5f));
    EXPECT_EQ(settings.AmbientLight, engine::SceneLook().AmbientLight) << "fields left out take the defaults";
    // Snow is still active, so it has to go off first for the second call to be a real activation.
    // Punk stays active throughout and still loses to the later look.
    snow->SetActive(false);
    snow->SetActive(true);
    EXPECT_EQ(settings.FogColor, glm::vec3(0.9f, 0.95f, 1.0f));
}

struct BadLook {
    const char* Case;
    json Fields;
    const char* Message;
    // Found by GoogleTest through the argument type, so a failing case is printed by its name
    // instead of its contents.
    friend void PrintTo(const BadLook& c, std::ostream* os) { *os << c.Case; }
};

class SceneLookBadField : public SceneLookTest, public ::testing::WithParamInterface<BadLook> {};

TEST_P(SceneLookBadField, StopsNamingTheField) {
    // Caught by hand rather than with EXPECT_THROW because the message is checked too; FAIL covers
    // a build that goes through.
    try {
        Build("look", GetParam().Fields);
        FAIL() << "built";
    } catch (const engine::ContentError& e) {
        EXPECT_NE(std::string(e.what()).find(GetParam().Message), std::string::npos) << e.what();
    }
}

// Each message is a fragment that has to occur in the error. EndBeforeStart uses 100 for both
// distances, so an end equal to the start is refused as well.
INSTANTIATE_TEST_SUITE_P(
    Fields, SceneLookBadField,
    ::testing::Values(
        BadLook{"FogTooBright", {{"FogColor", {1.5, 0, 0}}}, "field 'FogColor' must hold parts"},
        BadLook{"AmbientWithAlpha", {{"AmbientLight", {1, 1, 1, 1}}}, "field 'AmbientLight' must be"},
        BadLook{"NegativeStart", {{"FogStart", -1}}, "field 'FogStart' must not be negative"},
        BadLook{"EndBeforeStart",
                {{"FogStart", 100}, {"FogEnd", 100}},
                "field 'FogEnd' must be beyond FogStart"}),
    [](const auto& info) { return std::string(info.param.Case); });

} // namespace
