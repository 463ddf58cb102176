// The screenshot tests' fixture: a headless engine drawing through the window backend on
// a hidden window (SDL's offscreen video driver when nothing else is asked for), helpers
// that build cameras, lights and boxes, and colour checks on captured pixels.
#pragma once

#include "engine/EngineFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/HiddenWindow.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Texture.h"
#include "engine/window/WindowBackend.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace rendertest {

inline constexpr int Width = 270;
inline constexpr int Height = 480;

class RenderScreenshotTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        m_window = BootOnHiddenWindow(Width, Height);
        if (!m_window) {
            return;
        }
        engine::RenderSettings::Current().AmbientLight = glm::vec3(0.1f);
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
    // The last frame's colour at a pixel, or where a world point lands through `camera`.
    glm::vec4 Pixel(int x, int y) const { return m_window->Capture({x, y, 1, 1})->GetPixel(0, 0); }
    glm::vec4 Pixel(const engine::Camera& camera, const glm::vec3& world) const {
        const glm::vec3 screen = camera.WorldToScreenPoint(world);
        return Pixel(static_cast<int>(screen.x), static_cast<int>(screen.y));
    }

    // The last frame saved as a PNG file and read back, as a player's screenshot would be;
    // null when either step fails.
    std::shared_ptr<engine::Texture> CaptureThroughPng(const std::string& name) const {
        const std::filesystem::path file =
            std::filesystem::temp_directory_path() / (name + "-" + std::to_string(getpid()) + ".png");
        if (!m_window->CapturePng(file)) {
            return nullptr;
        }
        std::shared_ptr<engine::Texture> shot = engine::Texture::Load(file);
        std::filesystem::remove(file);
        return shot;
    }

    engine::WindowBackend* m_window = nullptr;
};

// Within `tolerance` of `expected` in every colour channel.
inline ::testing::AssertionResult Near(const glm::vec4& actual, const glm::vec3& expected, float tolerance) {
    if (glm::all(glm::lessThanEqual(glm::abs(glm::vec3(actual) - expected), glm::vec3(tolerance)))) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not (" << expected.x << ", "
           << expected.y << ", " << expected.z << ") +- " << tolerance;
}

inline bool IsRed(const glm::vec4& c) {
    return c.x > 0.7f && c.y < 0.1f && c.z < 0.1f;
}
inline bool IsBlue(const glm::vec4& c) {
    return c.x < 0.1f && c.y < 0.1f && c.z > 0.9f;
}
inline bool IsGreen(const glm::vec4& c) {
    return c.x < 0.1f && c.y > 0.7f && c.z < 0.1f;
}

} // namespace rendertest
