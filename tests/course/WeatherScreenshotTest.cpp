// The weather of each island seen from the run's camera on the shipped content: whatever
// falls or drifts (rain, petals, leaves, sparks, bubbles, sand, dust, snow) stays a small
// speck on the screen however near the camera it comes, over seconds of a run. The frame in
// which a weather particle came nearest is saved as screenshots/weather-closeup-<island>.png.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "frame/config/GameGlobalConfig.h"
#include "support/RunStart.h"
#include "support/ScreenshotHarness.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

constexpr int Height = ScreenshotHarness::Height;
// The widest a weather particle may look: a thirtieth of the frame's height.
constexpr float LargestSpeck = Height / 30.0f;
// Twelve seconds of the run in the optimised build; under the sanitizers its first four,
// in which the camera already passes through the first weather groups.
#ifdef NDEBUG
constexpr int Seconds = 12;
#else
constexpr int Seconds = 4;
#endif
constexpr int FramesBetweenLooks = 6;

// The weather's emitters are the children of the weather templates' copies.
bool IsWeather(const engine::ParticleSystem& system) {
    const engine::Transform* parent = system.GetTransform()->Parent();
    return parent && parent->GetGameObject()->Name().starts_with("weather");
}

// The widest, in pixels, that any live weather particle in front of the camera looks.
float WidestSpeck(const engine::World& world, const engine::Camera& camera) {
    const float pixelsPerRadian = static_cast<float>(camera.PixelHeight()) /
                                  (2.0f * std::tan(glm::radians(camera.FieldOfView()) / 2.0f));
    float widest = 0.0f;
    for (const engine::ParticleSystem* system : world.FindObjectsOfType<engine::ParticleSystem>()) {
        if (!IsWeather(*system)) {
            continue;
        }
        const glm::mat4 toWorld = system->GetTransform()->LocalToWorldMatrix();
        for (const engine::ParticleSystem::Particle& particle : system->Particles()) {
            const glm::vec3 at =
                camera.WorldToScreenPoint(glm::vec3(toWorld * glm::vec4(particle.Position, 1.0f)));
            const float width = particle.Size * pixelsPerRadian / at.z;
            const bool seen = at.z > camera.NearClipPlane() && at.x > -width && at.y > -width &&
                              at.x < static_cast<float>(camera.PixelWidth()) + width &&
                              at.y < static_cast<float>(camera.PixelHeight()) + width;
            if (seen && width > widest) {
                widest = width;
            }
        }
    }
    return widest;
}

class CourseWeather : public ::testing::TestWithParam<int> {
protected:
    ScreenshotHarness m_shots{{.Game = {.TutorialFinished = true,
                                        .FirstScene = SceneType::RunScene,
                                        .Seed = 8765,
                                        .StoredInts = {{"StartTheme", GetParam()}}},
                               .DrawOnlyShots = true}};
};

TEST_P(CourseWeather, WeatherStaysSmallBeforeTheCamera) {
    if (!m_shots.Ready()) {
        return;
    }
    ASSERT_TRUE(StepToPlay(m_shots.Engine()));
    GameGlobalConfig::Instance()->GlobalGode = true;
    const engine::World& world = m_shots.Game().World();
    float widest = 0.0f;
    bool anyWeather = false;
    for (int look = 0; look < Seconds * 60 / FramesBetweenLooks; ++look) {
        StepPlaying(m_shots.Engine(), FramesBetweenLooks);
        const engine::Camera* camera = engine::Camera::Main(world);
        ASSERT_NE(camera, nullptr);
        const float speck = WidestSpeck(world, *camera);
        anyWeather = anyWeather || speck > 0.0f;
        if (speck > widest) {
            widest = speck;
            m_shots.Shot("weather-closeup-" + std::to_string(GetParam()));
        }
    }
    EXPECT_TRUE(anyWeather) << "no weather seen on island " << GetParam();
    EXPECT_LE(widest, LargestSpeck) << "a weather particle " << widest << " pixels wide";
    EXPECT_EQ(ScreenshotHarness::Warnings(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Islands, CourseWeather, ::testing::Range(0, 8));

} // namespace
