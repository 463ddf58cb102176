// The order the renderer draws in and the GL state it keeps between draws: opaque boxes one
// behind another show the nearest whatever their meshes and the order they were made in,
// and what the nearest hides is rejected before it is shaded (fragments counted by an
// occlusion query around the frame); a picture or a mesh replaced between frames shows,
// though the driver hands its new copy the name of the one just freed.
#include "engine/render/ScreenshotFixture.h"

#include <epoxy/gl.h>
#include <gtest/gtest.h>
#include <ostream>
#include <vector>

namespace {

using rendertest::Near;
using rendertest::RenderScreenshotTest;

const glm::vec3 Colours[] = {{1.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, {1.0f, 1.0f, 0.0f},
                             {1.0f, 0.0f, 1.0f}, {0.0f, 1.0f, 1.0f}, {1.0f, 0.5f, 0.0f}, {0.5f, 0.0f, 1.0f}};
constexpr int Boxes = 8;

// A copy of the cube: a mesh of its own, with an id (the batching key) newer than any before.
std::shared_ptr<const engine::Mesh> NewCube() {
    const auto& cube = engine::Mesh::Primitive(engine::PrimitiveType::Cube);
    return std::make_shared<engine::Mesh>(cube->Vertices(), cube->Indices());
}

// Unlit but for a full ambient light, a surface shows its colour as it is.
class DrawOrderTest : public RenderScreenshotTest {
protected:
    void SetUp() override {
        RenderScreenshotTest::SetUp();
        engine::RenderSettings::Current().AmbientLight = glm::vec3(1.0f);
        m_camera = AddCamera({0.0f, 0.0f, 0.0f, 1.0f});
    }
    static std::shared_ptr<engine::Material> Solid(const glm::vec3& color) {
        return std::make_shared<engine::Material>(glm::vec4(color, 1.0f));
    }
    // The fragments that passed the depth test over one frame.
    GLuint FragmentsOfAFrame() {
        GLuint query = 0;
        glGenQueries(1, &query);
        glBeginQuery(GL_SAMPLES_PASSED, query);
        Step();
        glEndQuery(GL_SAMPLES_PASSED);
        GLuint passed = 0;
        glGetQueryObjectuiv(query, GL_QUERY_RESULT, &passed);
        glDeleteQueries(1, &query);
        return passed;
    }
    glm::vec4 Centre() const { return Pixel(rendertest::Width / 2, rendertest::Height / 2); }

    engine::Camera* m_camera = nullptr;
};

struct RowCase {
    const char* Name;
    // Each box a mesh of its own (a batch each) rather than all one mesh (one batch).
    bool MeshEach;
    // The boxes made nearest first rather than farthest first.
    bool NearestMadeFirst;
    friend void PrintTo(const RowCase& c, std::ostream* os) { *os << c.Name; }
};

class RowOfBoxesTest : public DrawOrderTest, public ::testing::WithParamInterface<RowCase> {};

// Eight boxes of one size straight ahead, two units apart: the nearest hides the others.
TEST_P(RowOfBoxesTest, TheNearestShowsAndWhatItHidesIsNotShaded) {
    std::vector<engine::GameObject*> row(Boxes);
    const auto mesh = NewCube();
    for (int made = 0; made < Boxes; ++made) {
        const int i = GetParam().NearestMadeFirst ? made : Boxes - 1 - made;
        row[i] = AddBox({0.0f, 0.0f, 5.0f + 2.0f * static_cast<float>(i)}, 1.0f, Solid(Colours[i]));
        row[i]->GetComponent<engine::MeshRenderer>()->SetMesh(GetParam().MeshEach ? NewCube() : mesh);
    }
    Step();
    const GLuint withAll = FragmentsOfAFrame();
    EXPECT_TRUE(Near(Centre(), Colours[0], 0.02f));
    for (int i = 1; i < Boxes; ++i) {
        row[i]->SetActive(false);
    }
    const GLuint nearestAlone = FragmentsOfAFrame();
    ASSERT_GT(nearestAlone, 0u);
    // Drawn farthest first, every box would be shaded: about three times the nearest's.
    EXPECT_LE(withAll, nearestAlone + nearestAlone / 10) << "fragments with all " << withAll;
}

INSTANTIATE_TEST_SUITE_P(Rows, RowOfBoxesTest,
                         ::testing::Values(RowCase{"OneMeshFarthestMadeFirst", false, false},
                                           RowCase{"OneMeshNearestMadeFirst", false, true},
                                           RowCase{"MeshEachFarthestMadeFirst", true, false},
                                           RowCase{"MeshEachNearestMadeFirst", true, true}),
                         [](const auto& info) { return std::string(info.param.Name); });

struct ReplaceCase {
    const char* Name;
    // Gives the box something new that the renderer copies to the GPU, dropping the old.
    void (*Replace)(engine::MeshRenderer&);
    friend void PrintTo(const ReplaceCase& c, std::ostream* os) { *os << c.Name; }
};

std::shared_ptr<engine::Texture> Picture(const glm::vec3& color) {
    auto texture = std::make_shared<engine::Texture>(1, 1);
    texture->SetPixel(0, 0, glm::vec4(color, 1.0f));
    texture->Apply();
    return texture;
}

class ReplacedBetweenFramesTest : public DrawOrderTest, public ::testing::WithParamInterface<ReplaceCase> {};

// The old copy is freed at the start of the frame and the new one made while drawing, often
// under the same GL name: a binding remembered from before would draw the freed one.
TEST_P(ReplacedBetweenFramesTest, TheNewOneShowsInTheNextFrame) {
    auto textured = Solid({1.0f, 1.0f, 1.0f});
    textured->SetMainTexture(Picture({1.0f, 0.0f, 0.0f}));
    engine::GameObject* box = AddBox({0.0f, 0.0f, 5.0f}, 1.0f, textured);
    box->GetComponent<engine::MeshRenderer>()->SetMesh(NewCube());
    // A second box of another picture and mesh, drawn before and after the first in turn.
    auto other = Solid({1.0f, 1.0f, 1.0f});
    other->SetMainTexture(Picture({0.0f, 0.0f, 1.0f}));
    AddBox({2.0f, 0.0f, 6.0f}, 1.0f, other);
    Step();
    ASSERT_TRUE(Near(Centre(), {1.0f, 0.0f, 0.0f}, 0.02f));
    auto& renderer = *box->GetComponent<engine::MeshRenderer>();
    for (int round = 0; round < 3; ++round) {
        GetParam().Replace(renderer);
        Step();
        EXPECT_TRUE(
            Near(Centre(), glm::vec3(renderer.SharedMaterial()->MainTexture()->GetPixel(0, 0)), 0.02f))
            << "round " << round;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Copies, ReplacedBetweenFramesTest,
    ::testing::Values(
        ReplaceCase{"Picture",
                    [](engine::MeshRenderer& renderer) {
                        const glm::vec4 old = renderer.SharedMaterial()->MainTexture()->GetPixel(0, 0);
                        renderer.SharedMaterial()->SetMainTexture(Picture({old.y, old.x, 0.0f}));
                    }},
        ReplaceCase{"Mesh", [](engine::MeshRenderer& renderer) { renderer.SetMesh(NewCube()); }}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
