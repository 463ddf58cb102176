// Renders small scenes through the window backend and checks chosen pixels of the captures.
#include "engine/render/ScreenshotFixture.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

using rendertest::Height;
using rendertest::IsBlue;
using rendertest::IsGreen;
using rendertest::IsRed;
using rendertest::RenderScreenshotTest;
using rendertest::Width;

// Draws one or two boxes in front of a blue camera background, steps the engine a frame and
// compares single pixels with the expected colours. The fixture supplies the hidden window, the
// scene helpers and a dim ambient light, which some tests override before stepping. A capture
// shows the last frame drawn, so changes to a scene, texture or fog need a Step before they can be
// checked. Pixel rows count upward from the bottom, as the raised green box with its larger y
// shows.
TEST_F(RenderScreenshotTest, LitRedBoxBeforeBlueBackgroundLandsInThePng) {
    engine::Camera* camera = AddCamera({0.0f, 0.0f, 1.0f, 1.0f});
    AddLight();
    AddBox({0.0f, 0.0f, 5.0f}, 1.5f, std::make_shared<engine::Material>(glm::vec4(1.0f, 0.0f, 0.0f, 1.0f)));
    // A green box up and to the left tells the image's rows and columns apart.
    const glm::vec3 greenAt(-1.0f, 2.5f, 8.0f);
    AddBox(greenAt, 0.8f, std::make_shared<engine::Material>(glm::vec4(0.0f, 1.0f, 0.0f, 1.0f)));
    Step();
    // The two boxes count as drawn objects; the camera and the light do not.
    EXPECT_EQ(m_window->GetRenderer().LastStats().Objects, 2);

    const std::shared_ptr<engine::Texture> shot = CaptureThroughPng("tagalong-render-shot");
    ASSERT_NE(shot, nullptr);
    ASSERT_EQ(shot->Width(), Width);
    ASSERT_EQ(shot->Height(), Height);
    // The face toward the camera takes the light head on, so it is brighter than the ambient.
    EXPECT_TRUE(IsRed(shot->GetPixel(Width / 2, Height / 2)));
    EXPECT_TRUE(IsBlue(shot->GetPixel(0, 0)));
    EXPECT_TRUE(IsBlue(shot->GetPixel(Width - 1, Height - 1)));
    // The box is 0.8 deep, so its near face lies 0.4 before its centre, at z 7.6. Projecting the
    // middle of that face gives a pixel well inside the green area.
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
    // The rectangle starts 20 left of and 10 below the middle, at (115, 230), so its own pixel
    // (20, 10) is the picture's centre (135, 240), where the red box is.
    const std::optional<engine::Texture> part = m_window->Capture({Width / 2 - 20, Height / 2 - 10, 64, 32});
    ASSERT_TRUE(part.has_value());
    EXPECT_EQ(part->Width(), 64);
    EXPECT_EQ(part->Height(), 32);
    EXPECT_TRUE(IsRed(part->GetPixel(20, 10)));
    // Columns 260 to 279 would run past the width of 270; such a capture gives no picture instead
    // of a cut one.
    EXPECT_FALSE(m_window->Capture({Width - 10, 0, 20, 20}).has_value());
}

TEST_F(RenderScreenshotTest, TexturePixelsWrittenAndAppliedShowInTheNextFrame) {
    AddCamera({0.0f, 0.0f, 1.0f, 1.0f});
    // No light is added, so full white ambient lets the texture's colours show at full strength.
    engine::RenderSettings::Current().AmbientLight = glm::vec3(1.0f);
    auto texture = std::make_shared<engine::Texture>(4, 4);
    const auto fill = [&](const glm::vec4& color) {
        for (int y = 0; y < 4; ++y) {
            for (int x = 0; x < 4; ++x) {
                texture->SetPixel(x, y, color);
            }
        }
        // One Apply after the 16 pixels are set hands them over for drawing.
        texture->Apply();
    };
    fill({1.0f, 0.0f, 0.0f, 1.0f});
    auto material = std::make_shared<engine::Material>();
    material->SetMainTexture(texture);
    AddBox({0.0f, 0.0f, 5.0f}, 1.5f, material);
    Step();
    EXPECT_TRUE(IsRed(m_window->Capture({Width / 2, Height / 2, 1, 1})->GetPixel(0, 0)));
    // The material still shares this texture, so refilling it is enough and it is not set again.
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
    // The box's near face is at 5 - 0.75 = 4.25, beyond the fog's end at 3, so the fog covers its
    // red completely.
    settings.FogStart = 1.0f;
    settings.FogEnd = 3.0f;
    Step();
    EXPECT_TRUE(IsGreen(m_window->Capture({Width / 2, Height / 2, 1, 1})->GetPixel(0, 0)));
    // Fog colours drawn objects and leaves the camera's background as it is.
    EXPECT_TRUE(IsBlue(m_window->Capture({0, 0, 1, 1})->GetPixel(0, 0)));
}

} // namespace
