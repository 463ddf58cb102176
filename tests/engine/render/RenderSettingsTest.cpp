// Render settings belong to the running engine: a second engine in the same process
// starts with the defaults, and the first finds its own again when the second ends.
#include "engine/render/RenderSettings.h"

#include "engine/EngineFixture.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using enginetest::EngineTest;

class RenderSettingsTest : public EngineTest {};

TEST_F(RenderSettingsTest, EachEngineHasItsOwn) {
    Engine();
    engine::RenderSettings::Current().Fog = true;
    engine::RenderSettings::Current().AmbientLight = glm::vec3(0.7f);
    {
        const TempDir data;
        engine::EngineSettings settings;
        settings.DataPath = data.Path();
        engine::Engine second(std::move(settings));
        const engine::RenderSettings defaults;
        EXPECT_FALSE(engine::RenderSettings::Current().Fog);
        EXPECT_EQ(engine::RenderSettings::Current().AmbientLight, defaults.AmbientLight);
        engine::RenderSettings::Current().FogEnd = 12.0f;
    }
    EXPECT_TRUE(engine::RenderSettings::Current().Fog);
    EXPECT_EQ(engine::RenderSettings::Current().AmbientLight, glm::vec3(0.7f));
    EXPECT_EQ(engine::RenderSettings::Current().FogEnd, engine::RenderSettings().FogEnd);
}

TEST(RenderSettingsWithoutEngineTest, IsAProgrammingError) {
    EXPECT_THROW(engine::RenderSettings::Current(), std::logic_error);
}

} // namespace
