// One lit, fogged scene of primitives with a playing particle system, a plane showing a
// texture written pixel by pixel and a half-transparent box before a red one, captured to
// PNG; transparent boxes blended farthest first; a plane showing what a second camera
// draws into a render texture; a warm frame drawn without allocating; and the GPU copies
// freed once their sources are gone.
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ScreenshotFixture.h"
#include "support/Allocations.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <ostream>
#include <vector>

namespace {

using rendertest::Height;
using rendertest::IsGreen;
using rendertest::Near;
using rendertest::RenderScreenshotTest;
using rendertest::Width;

class EffectsScreenshotTest : public RenderScreenshotTest {
protected:
    engine::GameObject* AddPlane(const glm::vec3& position, float size,
                                 std::shared_ptr<engine::Material> material) {
        engine::GameObject* object = AddBox(position, size / 10.0f, std::move(material));
        // The plane faces +y; turned, it faces the camera at the origin.
        object->GetTransform().SetEulerAngles({-90.0f, 0.0f, 0.0f});
        object->GetComponent<engine::MeshRenderer>()->SetMesh(
            engine::Mesh::Primitive(engine::PrimitiveType::Plane));
        return object;
    }
    static std::shared_ptr<engine::Material> Solid(const glm::vec4& color) {
        return std::make_shared<engine::Material>(color);
    }
};

TEST_F(EffectsScreenshotTest, LitFoggedSceneWithParticlesTextureAndBlending) {
    engine::Camera* camera = AddCamera({0.1f, 0.1f, 0.1f, 1.0f});
    AddLight();
    engine::RenderSettings& settings = engine::RenderSettings::Current();
    settings.Fog = true;
    settings.FogColor = {0.6f, 0.6f, 0.9f};
    settings.FogStart = 20.0f;
    settings.FogEnd = 50.0f;

    // Two red boxes, near and far, their faces to the camera lit alike.
    const glm::vec3 nearBox(-1.5f, 0.5f, 8.0f);
    const glm::vec3 farBox(7.5f, 2.5f, 40.0f);
    AddBox(nearBox, 1.0f, Solid({1.0f, 0.0f, 0.0f, 1.0f}));
    AddBox(farBox, 5.0f, Solid({1.0f, 0.0f, 0.0f, 1.0f}));
    // A half-transparent blue box before a red one.
    const glm::vec3 behind(0.0f, 0.5f, 10.0f);
    const glm::vec3 inFront(0.0f, 0.5f, 6.0f);
    AddBox(inFront, 1.0f, Solid({0.0f, 0.0f, 1.0f, 0.5f}));
    AddBox(behind, 1.5f, Solid({1.0f, 0.0f, 0.0f, 1.0f}));
    // A plane with a 2 x 2 texture: cyan on the left, magenta on the right.
    auto texture = std::make_shared<engine::Texture>(2, 2);
    for (int y = 0; y < 2; ++y) {
        texture->SetPixel(0, y, {0.0f, 1.0f, 1.0f, 1.0f});
        texture->SetPixel(1, y, {1.0f, 0.0f, 1.0f, 1.0f});
    }
    texture->Apply();
    auto textured = std::make_shared<engine::Material>();
    textured->SetMainTexture(texture);
    const glm::vec3 plane(0.0f, -3.5f, 12.0f);
    AddPlane(plane, 2.0f, textured);
    // A playing yellow particle system that holds its particles where they are born.
    const glm::vec3 sparks(0.0f, 3.0f, 12.0f);
    engine::GameObject* effect = World().CreateGameObject("Sparks");
    effect->GetTransform().SetPosition(sparks);
    engine::ParticleSystem* system = effect->AddComponent<engine::ParticleSystem>();
    system->Stop();
    system->SetEmissionRate(0.0f);
    system->SetBurstCount(3);
    system->SetStartSpeed(0.0f);
    system->SetStartSize(2.0f);
    system->SetStartColor({1.0f, 1.0f, 0.0f, 1.0f});
    system->Play();
    Step();
    ASSERT_EQ(m_window->GetRenderer().LastStats().Particles, 3);

    const std::shared_ptr<engine::Texture> shot = CaptureThroughPng("tagalong-effects-shot");
    ASSERT_NE(shot, nullptr);
    ASSERT_EQ(shot->Width(), Width);
    ASSERT_EQ(shot->Height(), Height);
    const auto at = [&](const glm::vec3& world) {
        const glm::vec3 screen = camera->WorldToScreenPoint(world);
        return shot->GetPixel(static_cast<int>(screen.x), static_cast<int>(screen.y));
    };

    // Particles are unlit; the fog has not started where they are.
    EXPECT_TRUE(Near(at(sparks), {1.0f, 1.0f, 0.0f}, 0.05f));
    // Lit head on by 0.8 white over 0.1 ambient.
    const glm::vec3 lit(0.9f, 0.9f, 0.9f);
    EXPECT_TRUE(Near(at(plane + glm::vec3(-0.5f, 0.0f, 0.0f)), lit * glm::vec3(0, 1, 1), 0.05f));
    EXPECT_TRUE(Near(at(plane + glm::vec3(0.5f, 0.0f, 0.0f)), lit * glm::vec3(1, 0, 1), 0.05f));
    // The near box is clear of the fog; the far one has gone two thirds of the way to the fog colour.
    const glm::vec4 nearRed = at(nearBox - glm::vec3(0.0f, 0.0f, 0.5f));
    EXPECT_TRUE(Near(nearRed, {0.9f, 0.0f, 0.0f}, 0.05f));
    const glm::vec3 farFace = farBox - glm::vec3(0.0f, 0.0f, 2.5f);
    const float visible = (settings.FogEnd - glm::length(farFace)) / (settings.FogEnd - settings.FogStart);
    EXPECT_TRUE(Near(at(farFace), glm::mix(settings.FogColor, glm::vec3(nearRed), visible), 0.05f));
    // Half the lit blue over the lit red behind it.
    EXPECT_TRUE(Near(at(inFront - glm::vec3(0.0f, 0.0f, 0.5f)), {0.45f, 0.0f, 0.45f}, 0.05f));
}

TEST_F(EffectsScreenshotTest, PlaneShowsWhatARenderTextureCameraSees) {
    engine::RenderSettings::Current().AmbientLight = glm::vec3(1.0f);
    // Made first, the texture's camera must not become the main camera.
    auto view = std::make_shared<engine::RenderTexture>(64, 64);
    engine::Camera* viewer = AddCamera({1.0f, 0.0f, 1.0f, 1.0f});
    viewer->GetTransform()->SetPosition({100.0f, 0.0f, 0.0f});
    viewer->SetTargetTexture(view);
    AddBox({100.0f, 0.0f, 4.0f}, 1.0f, Solid({0.0f, 1.0f, 0.0f, 1.0f}));
    engine::Camera* camera = AddCamera({0.0f, 0.0f, 1.0f, 1.0f});
    auto shown = std::make_shared<engine::Material>();
    shown->SetMainTexture(view);
    const glm::vec3 plane(0.0f, 0.0f, 10.0f);
    AddPlane(plane, 4.0f, shown);
    Step();
    EXPECT_EQ(engine::Camera::Main(World()), camera);
    EXPECT_EQ(m_window->GetRenderer().LastStats().Cameras, 2);
    EXPECT_EQ(viewer->PixelWidth(), 64);
    // The box fills the middle of the view, its background the corners.
    EXPECT_TRUE(IsGreen(Pixel(*camera, plane)));
    EXPECT_TRUE(Near(Pixel(*camera, plane + glm::vec3(-1.8f, 1.8f, 0.0f)), {1.0f, 0.0f, 1.0f}, 0.05f));
    EXPECT_TRUE(Near(Pixel(0, 0), {0.0f, 0.0f, 1.0f}, 0.01f));
}

TEST_F(EffectsScreenshotTest, TransparentBoxesBlendFarthestFirstWhateverTheirCreationOrder) {
    engine::Camera* camera = AddCamera({0.0f, 0.0f, 0.0f, 1.0f});
    engine::RenderSettings::Current().AmbientLight = glm::vec3(1.0f);
    // The near blue box is made first; the far green one must still go down first.
    const glm::vec3 nearBox(0.0f, 0.0f, 5.0f);
    AddBox(nearBox, 1.0f, Solid({0.0f, 0.0f, 1.0f, 0.5f}));
    AddBox({0.0f, 0.0f, 8.0f}, 3.0f, Solid({0.0f, 1.0f, 0.0f, 0.5f}));
    Step();
    // Half the blue over a half of the green over black.
    EXPECT_TRUE(Near(Pixel(*camera, nearBox - glm::vec3(0.0f, 0.0f, 0.5f)), {0.0f, 0.25f, 0.5f}, 0.03f));
}

TEST_F(EffectsScreenshotTest, DrawingAFrameAllocatesNothingOnceWarm) {
    AddCamera({0.0f, 0.0f, 0.0f, 1.0f});
    AddLight();
    AddBox({0.0f, 0.0f, 5.0f}, 1.0f, Solid({1.0f, 1.0f, 1.0f, 0.5f}));
    AddBox({0.0f, 0.0f, 7.0f}, 1.0f, Solid({1.0f, 0.0f, 0.0f, 1.0f}));
    engine::Camera* viewer = AddCamera({0.0f, 0.0f, 0.0f, 1.0f});
    viewer->SetTargetTexture(std::make_shared<engine::RenderTexture>(32, 32));
    World().CreateGameObject("Sparks")->AddComponent<engine::ParticleSystem>()->SetBurstCount(20);
    Step(3);
    EXPECT_EQ(AllocationsDuring([&] { m_window->Present(World(), Engine().GetUi()); }), 0);
    EXPECT_EQ(m_window->GetRenderer().LastStats().Cameras, 2);
}

// A pool's copies wait asleep until play needs them. Waking more boxes, panes and balls at
// once than were ever drawn together, the ball's mesh never drawn before, grows none of the
// drawing's lists and copies nothing to the GPU in that frame. (Sparks stay awake: the
// software GL driver of the test machines builds a pipeline for each new offset of a
// particle draw, which is its own allocation and not the game's.)
TEST_F(EffectsScreenshotTest, WakingManyThingsAtOnceAllocatesNothing) {
    AddCamera({0.0f, 0.0f, 0.0f, 1.0f});
    AddLight();
    const auto solid = Solid({0.0f, 1.0f, 0.0f, 1.0f});
    const auto glass = Solid({0.0f, 0.0f, 1.0f, 0.5f});
    AddBox({0.0f, 0.0f, 9.0f}, 1.0f, solid);
    AddBox({0.0f, 1.0f, 9.0f}, 1.0f, glass);
    World().CreateGameObject("Sparks")->AddComponent<engine::ParticleSystem>()->SetBurstCount(20);
    std::vector<engine::GameObject*> sleepers;
    for (int i = 0; i < 24; ++i) {
        const glm::vec3 at(0.6f * static_cast<float>(i % 6) - 1.5f, 0.6f * static_cast<float>(i / 6) - 0.9f,
                           8.0f);
        sleepers.push_back(AddBox(at, 0.3f, solid));
        sleepers.push_back(AddBox(at + glm::vec3(0.0f, 0.0f, -1.0f), 0.3f, glass));
        engine::GameObject* ball = AddBox(at + glm::vec3(0.3f, 0.3f, 0.0f), 0.3f, solid);
        ball->GetComponent<engine::MeshRenderer>()->SetMesh(
            engine::Mesh::Primitive(engine::PrimitiveType::Sphere));
        sleepers.push_back(ball);
    }
    for (engine::GameObject* sleeper : sleepers) {
        sleeper->SetActive(false);
    }
    Step(3);
    ASSERT_EQ(m_window->GetRenderer().LastStats().Objects, 2);

    EXPECT_EQ(AllocationsDuring([&] {
                  for (engine::GameObject* sleeper : sleepers) {
                      sleeper->SetActive(true);
                  }
                  Step();
              }),
              0);
    EXPECT_EQ(m_window->GetRenderer().LastStats().Objects, 2 + 3 * 24);
}

struct ReleaseCase {
    const char* Name;
    // Gives the box something the renderer copies to the GPU, and keeps it only in the box.
    void (*Equip)(engine::MeshRenderer&);
    std::size_t engine::GpuCopies::*Count;
    friend void PrintTo(const ReleaseCase& c, std::ostream* os) { *os << c.Name; }
};

class GpuReleaseTest : public EffectsScreenshotTest, public ::testing::WithParamInterface<ReleaseCase> {};

TEST_P(GpuReleaseTest, CopyIsFreedOnceItsSourceIsGone) {
    AddCamera({0.0f, 0.0f, 0.0f, 1.0f});
    engine::GameObject* box = AddBox({0.0f, 0.0f, 5.0f}, 1.0f, Solid({1.0f, 1.0f, 1.0f, 1.0f}));
    GetParam().Equip(*box->GetComponent<engine::MeshRenderer>());
    Step();
    const std::size_t held = m_window->GetRenderer().CopyCount().*GetParam().Count;
    ASSERT_GE(held, 1u);
    World().Destroy(box);
    Step(2);
    EXPECT_EQ(m_window->GetRenderer().CopyCount().*GetParam().Count, held - 1);
}

INSTANTIATE_TEST_SUITE_P(
    Sources, GpuReleaseTest,
    ::testing::Values(
        ReleaseCase{"Texture",
                    [](engine::MeshRenderer& renderer) {
                        renderer.GetMaterial().SetMainTexture(std::make_shared<engine::Texture>(2, 2));
                    },
                    &engine::GpuCopies::Textures},
        ReleaseCase{"RenderTexture",
                    [](engine::MeshRenderer& renderer) {
                        renderer.GetMaterial().SetMainTexture(std::make_shared<engine::RenderTexture>(8, 8));
                    },
                    &engine::GpuCopies::RenderTextures},
        ReleaseCase{"Mesh",
                    [](engine::MeshRenderer& renderer) {
                        const auto& cube = *engine::Mesh::Primitive(engine::PrimitiveType::Cube);
                        renderer.SetMesh(std::make_shared<engine::Mesh>(cube.Vertices(), cube.Indices()));
                    },
                    &engine::GpuCopies::Meshes}),
    [](const ::testing::TestParamInfo<ReleaseCase>& info) { return std::string(info.param.Name); });

} // namespace
