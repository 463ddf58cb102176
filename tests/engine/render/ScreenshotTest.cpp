// Renders small scenes through the window backend on a hidden window (SDL's offscreen
// video driver when nothing else is asked for) and checks chosen pixels of the captures.
#include "engine/EngineFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/window/WindowBackend.h"

#include <cstdlib>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <link.h>
#include <memory>
#include <stdexcept>
#include <string_view>

namespace {

using enginetest::EngineTest;

constexpr int Width = 270;
constexpr int Height = 480;

// Keeps the loaded Mesa drivers mapped after the context goes: unloaded, what they keep
// for the process's life would look leaked to the leak check at exit.
void PinGlDrivers() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void*) {
            if (std::string_view(info->dlpi_name).find("/dri/") != std::string_view::npos) {
                dlopen(info->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
            }
            return 0;
        },
        nullptr);
}

class RenderScreenshotTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Without a video driver asked for, draw without a display.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        try {
            engine::WindowSettings settings;
            settings.Width = Width;
            settings.Height = Height;
            settings.Hidden = true;
            settings.VSync = false;
            auto window = std::make_unique<engine::WindowBackend>(settings);
            m_window = window.get();
            Engine(std::move(window));
            PinGlDrivers();
            engine::RenderSettings::Current().AmbientLight = glm::vec3(0.1f);
        } catch (const std::runtime_error& e) {
            GTEST_SKIP() << "no GL 3.3 core context (" << e.what()
                         << "); run under `xvfb-run -a` with SDL_VIDEODRIVER=x11 to draw";
        }
    }
    engine::Camera* AddCamera(const glm::vec4& background) {
        engine::GameObject* object = World().CreateGameObject("Camera");
        engine::Camera* camera = object->AddComponent<engine::Camera>();
        camera->SetBackgroundColor(background);
        return camera;
    }
    void AddLight() {
        engine::GameObject* object = World().CreateGameObject("Sun");
        engine::Light* light = object->AddComponent<engine::Light>();
        light->SetColor(glm::vec3(1.0f));
        light->SetIntensity(0.8f);
    }
    engine::GameObject* AddBox(const glm::vec3& position, float size,
                               std::shared_ptr<engine::Material> material) {
        engine::GameObject* object = World().CreateGameObject("Box");
        object->GetTransform().SetPosition(position);
        object->GetTransform().SetLocalScale(glm::vec3(size));
        engine::MeshRenderer* renderer = object->AddComponent<engine::MeshRenderer>();
        renderer->SetMesh(engine::Mesh::Primitive(engine::PrimitiveType::Cube));
        renderer->SetSharedMaterial(std::move(material));
        return object;
    }

    engine::WindowBackend* m_window = nullptr;
};

bool IsRed(const glm::vec4& c) {
    return c.x > 0.7f && c.y < 0.1f && c.z < 0.1f;
}
bool IsBlue(const glm::vec4& c) {
    return c.x < 0.1f && c.y < 0.1f && c.z > 0.9f;
}
bool IsGreen(const glm::vec4& c) {
    return c.x < 0.1f && c.y > 0.7f && c.z < 0.1f;
}

TEST_F(RenderScreenshotTest, LitRedBoxBeforeBlueBackgroundLandsInThePng) {
    engine::Camera* camera = AddCamera({0.0f, 0.0f, 1.0f, 1.0f});
    AddLight();
    AddBox({0.0f, 0.0f, 5.0f}, 1.5f, std::make_shared<engine::Material>(glm::vec4(1.0f, 0.0f, 0.0f, 1.0f)));
    // A green box up and to the left tells the image's rows and columns apart.
    const glm::vec3 greenAt(-1.0f, 2.5f, 8.0f);
    AddBox(greenAt, 0.8f, std::make_shared<engine::Material>(glm::vec4(0.0f, 1.0f, 0.0f, 1.0f)));
    Step();
    EXPECT_EQ(m_window->GetRenderer().LastStats().Objects, 2);

    const std::filesystem::path file = std::filesystem::temp_directory_path() / "tagalong-render-shot.png";
    ASSERT_TRUE(m_window->CapturePng(file));
    const std::shared_ptr<engine::Texture> shot = engine::Texture::Load(file);
    std::filesystem::remove(file);
    ASSERT_NE(shot, nullptr);
    ASSERT_EQ(shot->Width(), Width);
    ASSERT_EQ(shot->Height(), Height);
    // The face toward the camera takes the light head on, so it is brighter than the ambient.
    EXPECT_TRUE(IsRed(shot->GetPixel(Width / 2, Height / 2)));
    EXPECT_TRUE(IsBlue(shot->GetPixel(0, 0)));
    EXPECT_TRUE(IsBlue(shot->GetPixel(Width - 1, Height - 1)));
    const glm::vec3 green = camera->WorldToScreenPoint(greenAt - glm::vec3(0.0f, 0.0f, 0.4f));
    ASSERT_LT(green.x, Width / 2.0f);
    ASSERT_GT(green.y, Height / 2.0f);
    EXPECT_TRUE(IsGreen(shot->GetPixel(static_cast<int>(green.x), static_cast<int>(green.y))));
}

TEST_F(RenderScreenshotTest, CaptureOfARectangleHasItsSize) {
    AddCamera({0.0f, 0.0f, 1.0f, 1.0f});
    AddLight();
    AddBox({0.0f, 0.0f, 5.0f}, 1.5f, std::make_shared<engine::Material>(glm::vec4(1.0f, 0.0f, 0.0f, 1.0f)));
    Step();
    const std::optional<engine::Texture> part = m_window->Capture({Width / 2 - 20, Height / 2 - 10, 64, 32});
    ASSERT_TRUE(part.has_value());
    EXPECT_EQ(part->Width(), 64);
    EXPECT_EQ(part->Height(), 32);
    EXPECT_TRUE(IsRed(part->GetPixel(20, 10)));
    EXPECT_FALSE(m_window->Capture({Width - 10, 0, 20, 20}).has_value());
}

TEST_F(RenderScreenshotTest, TexturePixelsWrittenAndAppliedShowInTheNextFrame) {
    AddCamera({0.0f, 0.0f, 1.0f, 1.0f});
    engine::RenderSettings::Current().AmbientLight = glm::vec3(1.0f);
    auto texture = std::make_shared<engine::Texture>(4, 4);
    const auto fill = [&](const glm::vec4& color) {
        for (int y = 0; y < 4; ++y) {
            for (int x = 0; x < 4; ++x) {
                texture->SetPixel(x, y, color);
            }
        }
        texture->Apply();
    };
    fill({1.0f, 0.0f, 0.0f, 1.0f});
    auto material = std::make_shared<engine::Material>();
    material->SetMainTexture(texture);
    AddBox({0.0f, 0.0f, 5.0f}, 1.5f, material);
    Step();
    EXPECT_TRUE(IsRed(m_window->Capture({Width / 2, Height / 2, 1, 1})->GetPixel(0, 0)));
    fill({0.0f, 1.0f, 0.0f, 1.0f});
    Step();
    EXPECT_TRUE(IsGreen(m_window->Capture({Width / 2, Height / 2, 1, 1})->GetPixel(0, 0)));
}

TEST_F(RenderScreenshotTest, FogPastItsEndHidesTheBoxInTheFogColour) {
    AddCamera({0.0f, 0.0f, 1.0f, 1.0f});
    AddLight();
    AddBox({0.0f, 0.0f, 5.0f}, 1.5f, std::make_shared<engine::Material>(glm::vec4(1.0f, 0.0f, 0.0f, 1.0f)));
    engine::RenderSettings& settings = engine::RenderSettings::Current();
    settings.Fog = true;
    settings.FogColor = {0.0f, 1.0f, 0.0f};
    settings.FogStart = 1.0f;
    settings.FogEnd = 3.0f;
    Step();
    EXPECT_TRUE(IsGreen(m_window->Capture({Width / 2, Height / 2, 1, 1})->GetPixel(0, 0)));
    EXPECT_TRUE(IsBlue(m_window->Capture({0, 0, 1, 1})->GetPixel(0, 0)));
}

} // namespace
