// Light maps drawn: a grey quad facing the camera, lit by the ambient light alone, darkened
// or brightened by the light map its renderer names, read at the mesh's second texture
// coordinates or at its first without them; a renderer naming no light map, or one past
// the list, stays as it is, also beside a light-mapped copy of the same mesh and material.
#include "engine/render/LightmapData.h"
#include "engine/render/ScreenshotFixture.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

using rendertest::Near;
using rendertest::RenderScreenshotTest;

// The quad's grey under a white ambient light and no sun, and what a light map of 0.5
// leaves it.
constexpr float Grey = 0.4f;
constexpr float Tolerance = 0.03f;

// A light map four texels wide: the left half `left`, the right half `right` (grey levels).
std::shared_ptr<engine::Texture> Halves(float left, float right) {
    auto texture = std::make_shared<engine::Texture>(4, 1);
    for (int x = 0; x < 4; ++x) {
        const float level = x < 2 ? left : right;
        texture->SetPixel(x, 0, {level, level, level, 1.0f});
    }
    texture->Apply();
    return texture;
}

// A 2 x 2 quad in x-y facing -z (the camera), u running with x; its second coordinates,
// when asked for, run u against x.
std::shared_ptr<engine::Mesh> Quad(bool mirroredSecondUvs) {
    const glm::vec3 toCamera(0.0f, 0.0f, -1.0f);
    std::vector<engine::Vertex> vertices{{{-1.0f, -1.0f, 0.0f}, toCamera, {0.0f, 0.0f}},
                                         {{1.0f, -1.0f, 0.0f}, toCamera, {1.0f, 0.0f}},
                                         {{1.0f, 1.0f, 0.0f}, toCamera, {1.0f, 1.0f}},
                                         {{-1.0f, 1.0f, 0.0f}, toCamera, {0.0f, 1.0f}}};
    auto mesh =
        std::make_shared<engine::Mesh>(std::move(vertices), std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3});
    if (mirroredSecondUvs) {
        mesh->SetUv2({{1.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}});
    }
    return mesh;
}

struct LightmapCase {
    const char* Name;
    // Grey levels of the light map's halves along u; below 0 for no light map in the list.
    float Left;
    float Right;
    bool MirroredSecondUvs;
    int Index;
    // The quad's grey at x = -0.5 and x = 0.5.
    float ExpectedLeft;
    float ExpectedRight;
};

class LightmapScreenshot : public RenderScreenshotTest, public ::testing::WithParamInterface<LightmapCase> {};

TEST_P(LightmapScreenshot, ShadesTheRendererThatNamesIt) {
    if (!m_window) {
        GTEST_SKIP() << "no hidden window";
    }
    const LightmapCase& c = GetParam();
    engine::RenderSettings& settings = engine::RenderSettings::Current();
    settings.AmbientLight = glm::vec3(1.0f);
    if (c.Left >= 0.0f) {
        settings.Lightmaps = {{Halves(c.Left, c.Right)}};
    }
    const engine::Camera* camera = AddCamera({0.0f, 0.0f, 1.0f, 1.0f});
    const std::shared_ptr<engine::Mesh> quad = Quad(c.MirroredSecondUvs);
    const auto material = std::make_shared<engine::Material>(glm::vec4(Grey, Grey, Grey, 1.0f));
    // The quad under test on the left, an unmapped copy of it (same mesh and material) on the right.
    const glm::vec3 shaded(-1.2f, 0.0f, 6.0f);
    const glm::vec3 plain(1.2f, 0.0f, 6.0f);
    for (const glm::vec3& at : {shaded, plain}) {
        engine::MeshRenderer* renderer = AddBox(at, 1.0f, material)->GetComponent<engine::MeshRenderer>();
        renderer->SetMesh(quad);
        renderer->SetLightmapIndex(at == shaded ? c.Index : -1);
    }
    Step();
    const glm::vec3 half(0.5f, 0.0f, 0.0f);
    EXPECT_TRUE(Near(Pixel(*camera, shaded - half), glm::vec3(c.ExpectedLeft), Tolerance)) << "left half";
    EXPECT_TRUE(Near(Pixel(*camera, shaded + half), glm::vec3(c.ExpectedRight), Tolerance)) << "right half";
    EXPECT_TRUE(Near(Pixel(*camera, plain - half), glm::vec3(Grey), Tolerance)) << "the unmapped copy";
    EXPECT_TRUE(Near(Pixel(*camera, plain + half), glm::vec3(Grey), Tolerance)) << "the unmapped copy";

    // Without light maps the same renderer draws as if it named none.
    settings.Lightmaps.clear();
    Step();
    EXPECT_TRUE(Near(Pixel(*camera, shaded - half), glm::vec3(Grey), Tolerance))
        << "after the light maps went";
    EXPECT_TRUE(Near(Pixel(*camera, shaded + half), glm::vec3(Grey), Tolerance))
        << "after the light maps went";
}

constexpr float Half = 128.0f / 255.0f;

INSTANTIATE_TEST_SUITE_P(
    Lightmaps, LightmapScreenshot,
    ::testing::Values(LightmapCase{"MiddleGreyLeavesTheColour", Half, Half, false, 0, Grey, Grey},
                      LightmapCase{"BlackDarkensWhiteBrightens", 0.0f, 1.0f, false, 0, 0.0f, 2.0f * Grey},
                      LightmapCase{"ReadAtTheSecondCoordinates", 0.0f, 1.0f, true, 0, 2.0f * Grey, 0.0f},
                      LightmapCase{"AQuarterHalvesTheColour", 0.25f, 0.25f, false, 0, 0.5f * Grey,
                                   0.5f * Grey},
                      LightmapCase{"AnIndexPastTheListIsNone", 0.0f, 1.0f, false, 1, Grey, Grey},
                      LightmapCase{"NoIndexIsNone", 0.0f, 1.0f, false, -1, Grey, Grey},
                      LightmapCase{"NoLightMapsAtAll", -1.0f, -1.0f, false, 0, Grey, Grey}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
