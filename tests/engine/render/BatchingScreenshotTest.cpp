// Drawing many mesh renderers in few draws: boxes of one mesh in many colours each show
// their own colour from one batch; a shared material's new colour shows on every box that
// shares it; textured and transparent boxes among coloured ones; a camera draws only what
// its view may hold; and round meshes small on the screen draw lighter versions.
#include "engine/render/ScreenshotFixture.h"

#include <array>
#include <gtest/gtest.h>
#include <ostream>
#include <vector>

namespace {

using rendertest::Height;
using rendertest::Near;
using rendertest::RenderScreenshotTest;
using rendertest::Width;

const std::array<glm::vec3, 12> Palette{
    glm::vec3(1.0f, 0.0f, 0.0f), glm::vec3(0.0f, 1.0f, 0.0f), glm::vec3(0.0f, 0.0f, 1.0f),
    glm::vec3(1.0f, 1.0f, 0.0f), glm::vec3(1.0f, 0.0f, 1.0f), glm::vec3(0.0f, 1.0f, 1.0f),
    glm::vec3(1.0f, 0.5f, 0.0f), glm::vec3(0.5f, 0.0f, 1.0f), glm::vec3(0.0f, 0.5f, 0.25f),
    glm::vec3(0.5f, 0.5f, 0.5f), glm::vec3(1.0f, 1.0f, 1.0f), glm::vec3(0.25f, 0.0f, 0.0f)};

// Unlit but for a full ambient light, a surface shows its colour as it is.
class BatchingTest : public RenderScreenshotTest {
protected:
    void SetUp() override {
        RenderScreenshotTest::SetUp();
        engine::RenderSettings::Current().AmbientLight = glm::vec3(1.0f);
        m_camera = AddCamera({0.1f, 0.2f, 0.3f, 1.0f});
    }
    static std::shared_ptr<engine::Material> Solid(const glm::vec3& color, float alpha = 1.0f) {
        return std::make_shared<engine::Material>(glm::vec4(color, alpha));
    }
    // The middle of the box's face toward the camera, a box of `size` at `position`.
    glm::vec4 FaceOf(const glm::vec3& position, float size = 0.8f) const {
        return Pixel(*m_camera, position - glm::vec3(0.0f, 0.0f, size * 0.5f));
    }
    // Twelve places ten units ahead, in three columns and four rows.
    static glm::vec3 Slot(int i) {
        return {-2.0f + 2.0f * static_cast<float>(i % 3), -3.0f + 2.0f * static_cast<float>(i / 3), 10.0f};
    }
    const engine::RenderStats& Stats() const { return m_window->GetRenderer().LastStats(); }

    engine::Camera* m_camera = nullptr;
};

struct ColoursCase {
    const char* Name;
    int Boxes;
    int Colours;
    friend void PrintTo(const ColoursCase& c, std::ostream* os) { *os << c.Name; }
};

class OneMeshManyColoursTest : public BatchingTest, public ::testing::WithParamInterface<ColoursCase> {};

TEST_P(OneMeshManyColoursTest, DrawInOneBatchEachInItsColour) {
    std::vector<std::shared_ptr<engine::Material>> materials;
    for (int c = 0; c < GetParam().Colours; ++c) {
        materials.push_back(Solid(Palette[static_cast<std::size_t>(c)]));
    }
    for (int i = 0; i < GetParam().Boxes; ++i) {
        AddBox(Slot(i), 0.8f, materials[static_cast<std::size_t>(i % GetParam().Colours)]);
    }
    Step();
    EXPECT_EQ(Stats().Batches, 1);
    EXPECT_EQ(Stats().Objects, GetParam().Boxes);
    for (int i = 0; i < GetParam().Boxes; ++i) {
        EXPECT_TRUE(Near(FaceOf(Slot(i)), Palette[static_cast<std::size_t>(i % GetParam().Colours)], 0.02f))
            << "box " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Counts, OneMeshManyColoursTest,
                         ::testing::Values(ColoursCase{"OneColour", 6, 1}, ColoursCase{"ThreeColours", 7, 3},
                                           ColoursCase{"EachItsOwn", 12, 12}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(BatchingTest, ASharedMaterialsNewColourShowsOnEveryBoxThatSharesItInTheNextFrame) {
    const std::shared_ptr<engine::Material> shared = Solid(Palette[0]);
    std::vector<engine::GameObject*> sharing;
    for (int i = 0; i < 3; ++i) {
        sharing.push_back(AddBox(Slot(i), 0.8f, shared));
    }
    AddBox(Slot(3), 0.8f, Solid(Palette[1]));
    Step();
    ASSERT_TRUE(Near(FaceOf(Slot(2)), Palette[0], 0.02f));

    shared->SetColor(glm::vec4(Palette[2], 1.0f));
    // A box given its own material leaves the shared one.
    sharing[0]->GetComponent<engine::MeshRenderer>()->GetMaterial().SetColor(glm::vec4(Palette[3], 1.0f));
    Step();
    EXPECT_TRUE(Near(FaceOf(Slot(0)), Palette[3], 0.02f));
    EXPECT_TRUE(Near(FaceOf(Slot(1)), Palette[2], 0.02f));
    EXPECT_TRUE(Near(FaceOf(Slot(2)), Palette[2], 0.02f));
    EXPECT_TRUE(Near(FaceOf(Slot(3)), Palette[1], 0.02f));
    EXPECT_EQ(Stats().Batches, 1);
}

TEST_F(BatchingTest, TexturedAndTransparentBoxesAmongColouredOnesDrawRight) {
    auto yellow = std::make_shared<engine::Texture>(1, 1);
    yellow->SetPixel(0, 0, {1.0f, 1.0f, 0.0f, 1.0f});
    yellow->Apply();
    AddBox(Slot(0), 0.8f, Solid(Palette[0]));
    // The material's colour multiplies its texture.
    auto plain = Solid({1.0f, 1.0f, 1.0f});
    plain->SetMainTexture(yellow);
    AddBox(Slot(1), 0.8f, plain);
    auto reddened = Solid({1.0f, 0.0f, 1.0f});
    reddened->SetMainTexture(yellow);
    AddBox(Slot(2), 0.8f, reddened);
    // Half a blue box before a green one, and another green one beside.
    AddBox(Slot(4) + glm::vec3(0.0f, 0.0f, -2.0f), 0.8f, Solid(Palette[2], 0.5f));
    AddBox(Slot(4), 1.6f, Solid(Palette[1]));
    AddBox(Slot(5), 0.8f, Solid(Palette[1]));
    Step();
    EXPECT_TRUE(Near(FaceOf(Slot(0)), Palette[0], 0.02f));
    EXPECT_TRUE(Near(FaceOf(Slot(1)), {1.0f, 1.0f, 0.0f}, 0.02f));
    EXPECT_TRUE(Near(FaceOf(Slot(2)), {1.0f, 0.0f, 0.0f}, 0.02f));
    EXPECT_TRUE(Near(FaceOf(Slot(4) + glm::vec3(0.0f, 0.0f, -2.0f)), {0.0f, 0.5f, 0.5f}, 0.02f));
    EXPECT_TRUE(Near(FaceOf(Slot(5)), Palette[1], 0.02f));
    // The untextured opaque boxes, the textured ones, the transparent one.
    EXPECT_EQ(Stats().Batches, 3);
    EXPECT_EQ(Stats().Objects, 6);
}

struct CullCase {
    const char* Name;
    glm::vec3 Position;
    float Size;
    int Drawn;
    friend void PrintTo(const CullCase& c, std::ostream* os) { *os << c.Name; }
};

class CullingTest : public BatchingTest, public ::testing::WithParamInterface<CullCase> {};

TEST_P(CullingTest, CameraDrawsOnlyWhatItsViewMayHold) {
    AddBox(GetParam().Position, GetParam().Size, Solid(Palette[0]));
    Step();
    EXPECT_EQ(Stats().Objects, GetParam().Drawn);
    EXPECT_EQ(Stats().Batches, GetParam().Drawn);
    // The right edge of the frame shows the red box only when one is drawn there.
    const bool redAtTheRight = Near(Pixel(Width - 1, Height / 2), Palette[0], 0.02f);
    EXPECT_EQ(redAtTheRight, GetParam().Size > 10.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Places, CullingTest,
    ::testing::Values(CullCase{"Ahead", {0.0f, 0.0f, 10.0f}, 1.0f, 1},
                      CullCase{"Behind", {0.0f, 0.0f, -10.0f}, 1.0f, 0},
                      CullCase{"FarOffToTheSide", {60.0f, 0.0f, 10.0f}, 1.0f, 0},
                      CullCase{"PastTheFarPlane", {0.0f, 0.0f, 2000.0f}, 1.0f, 0},
                      // Its centre is outside the view, but its near side reaches into it.
                      CullCase{"LargeAndPartlyIn", {20.0f, 0.0f, 10.0f}, 30.0f, 1}),
    [](const auto& info) { return std::string(info.param.Name); });

// The triangles of the lightest version of a mesh.
int LightestTriangles(const engine::Mesh& mesh) {
    const engine::Mesh* lightest = &mesh;
    while (lightest->Lighter()) {
        lightest = lightest->Lighter().get();
    }
    return static_cast<int>(lightest->Indices().size() / 3);
}

struct DetailCase {
    const char* Name;
    // A mesh of its own instead of the shared sphere, which has no lighter versions.
    bool OwnMesh;
    float Distance;
    bool Lightest;
    friend void PrintTo(const DetailCase& c, std::ostream* os) { *os << c.Name; }
};

class DetailTest : public BatchingTest, public ::testing::WithParamInterface<DetailCase> {};

TEST_P(DetailTest, SmallRoundMeshesDrawLighterVersionsInTheirColour) {
    const std::shared_ptr<const engine::Mesh>& sphere =
        engine::Mesh::Primitive(engine::PrimitiveType::Sphere);
    const glm::vec3 at(0.0f, 0.0f, GetParam().Distance);
    engine::MeshRenderer* renderer =
        AddBox(at, 1.0f, Solid(Palette[4]))->GetComponent<engine::MeshRenderer>();
    renderer->SetMesh(
        GetParam().OwnMesh ? std::make_shared<engine::Mesh>(sphere->Vertices(), sphere->Indices()) : sphere);
    Step();
    const int full = static_cast<int>(sphere->Indices().size() / 3);
    ASSERT_LT(LightestTriangles(*sphere), full);
    EXPECT_EQ(Stats().Triangles, GetParam().Lightest ? LightestTriangles(*sphere) : full);
    EXPECT_TRUE(Near(Pixel(*m_camera, at), Palette[4], 0.02f));
}

INSTANTIATE_TEST_SUITE_P(Distances, DetailTest,
                         ::testing::Values(DetailCase{"NearFillsTheView", false, 2.0f, false},
                                           DetailCase{"FarIsAFewPixels", false, 80.0f, true},
                                           DetailCase{"FarWithoutLighterVersions", true, 80.0f, false}),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
