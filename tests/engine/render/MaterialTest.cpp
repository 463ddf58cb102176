// Which materials draw in the blended pass, which of a texture and a render texture a
// material shows, and colours set by shader property id.
#include "engine/render/Material.h"

#include "engine/core/NameHash.h"

#include <gtest/gtest.h>
#include <memory>
#include <ostream>

namespace {

// The test table and two plain tests drive a Material through its setters and read the result
// back, with no window or drawing. A case's Color goes in through the constructor, Tint through
// the "_TintColor" property and Flag through SetTransparent, and Transparent is the answer
// expected. An alpha below 1 in either colour is enough on its own, and so is the flag.
struct TransparencyCase {
    const char* Name;
    glm::vec4 Color;
    glm::vec4 Tint;
    bool Flag;
    bool Transparent;
    friend void PrintTo(const TransparencyCase& c, std::ostream* os) { *os << c.Name; }
};

class MaterialTransparencyTest : public ::testing::TestWithParam<TransparencyCase> {};

TEST_P(MaterialTransparencyTest, FollowsTheFlagAndTheAlphas) {
    engine::Material material(GetParam().Color);
    material.SetColor("_TintColor", GetParam().Tint);
    material.SetTransparent(GetParam().Flag);
    EXPECT_EQ(material.IsTransparent(), GetParam().Transparent);
}

// Each case after the first changes one input from the opaque one, so a failure names the input
// that was missed.
INSTANTIATE_TEST_SUITE_P(
    Cases, MaterialTransparencyTest,
    ::testing::Values(TransparencyCase{"Opaque", glm::vec4(1.0f), glm::vec4(1.0f), false, false},
                      TransparencyCase{"ColorAlpha", {1.0f, 0.0f, 0.0f, 0.5f}, glm::vec4(1.0f), false, true},
                      TransparencyCase{"TintAlpha", glm::vec4(1.0f), {1.0f, 1.0f, 1.0f, 0.0f}, false, true},
                      TransparencyCase{"Flag", glm::vec4(1.0f), glm::vec4(1.0f), true, true}),
    [](const ::testing::TestParamInfo<TransparencyCase>& info) { return std::string(info.param.Name); });

// One main texture slot takes either kind, so setting one must empty the other: a stale pointer
// would leave two answers to what is shown. A render texture with a zero side throws on
// construction.
TEST(MaterialTest, ShowsTheTextureOrTheRenderTextureSetLast) {
    engine::Material material;
    auto texture = std::make_shared<engine::Texture>(2, 2);
    auto target = std::make_shared<engine::RenderTexture>(4, 4);
    material.SetMainTexture(texture);
    material.SetMainTexture(target);
    EXPECT_EQ(material.MainTexture(), nullptr);
    EXPECT_EQ(material.MainRenderTexture(), target);
    material.SetMainTexture(texture);
    EXPECT_EQ(material.MainTexture(), texture);
    EXPECT_EQ(material.MainRenderTexture(), nullptr);
    EXPECT_THROW(engine::RenderTexture(0, 4), std::invalid_argument);
}

// The default colour stays white, which shows that neither id wrote to the wrong slot.
TEST(MaterialTest, SetsAColourByItsShaderPropertyId) {
    engine::Material material;
    const glm::vec4 rim(0.2f, 0.1f, 0.3f, 1.0f);
    material.SetColor(engine::PropertyToID("_RimColor"), rim);
    material.SetColor(engine::PropertyToID("_TintColor"), glm::vec4(0.5f));
    EXPECT_EQ(material.RimColor(), rim);
    EXPECT_EQ(material.TintColor(), glm::vec4(0.5f));
    EXPECT_EQ(material.Color(), glm::vec4(1.0f));
    material.SetColor(engine::PropertyToID("_GlowColor"), glm::vec4(0.0f));
    EXPECT_EQ(material.RimColor(), rim) << "an unknown property changes nothing";
}

} // namespace
