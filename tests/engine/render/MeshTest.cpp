// The primitive meshes' lighter versions: each round primitive's chain gets lighter and
// coarser step by step over the same bounds, every triangle still facing outward; the
// flat primitives have none.
#include "engine/render/Mesh.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

// The tests walk from a primitive's full mesh through Lighter() until it returns null, comparing
// each mesh with the one before it and its bounds with the full mesh. LighterVersions is the
// number of steps expected, 0 for a primitive with no chain.
struct PrimitiveCase {
    const char* Name;
    engine::PrimitiveType Type;
    int LighterVersions;
    friend void PrintTo(const PrimitiveCase& c, std::ostream* os) { *os << c.Name; }
};

class PrimitiveDetailTest : public ::testing::TestWithParam<PrimitiveCase> {};

// Whether each triangle turns the way its corners' normals point.
bool FacesOutward(const engine::Mesh& mesh) {
    const auto& v = mesh.Vertices();
    const auto& i = mesh.Indices();
    // Three indices make one triangle.
    for (std::size_t t = 0; t + 2 < i.size(); t += 3) {
        // The cross product follows the winding: corners (0,0,0), (1,0,0), (0,1,0) give (0,0,1),
        // and swapping the last two gives (0,0,-1).
        const glm::vec3 face =
            glm::cross(v[i[t + 1]].Position - v[i[t]].Position, v[i[t + 2]].Position - v[i[t]].Position);
        // Only the sign matters, so the normals are summed without averaging. A triangle with no
        // area gives 0 and passes.
        if (glm::dot(face, v[i[t]].Normal + v[i[t + 1]].Normal + v[i[t + 2]].Normal) < 0.0f) {
            return false;
        }
    }
    return true;
}

TEST_P(PrimitiveDetailTest, LighterVersionsHaveFewerTrianglesCoarserCurvesAndTheSameBounds) {
    const std::shared_ptr<const engine::Mesh>& full = engine::Mesh::Primitive(GetParam().Type);
    int versions = 0;
    // The raw pointer only looks; the shared pointer in full keeps the chain's start alive.
    for (const engine::Mesh* mesh = full.get(); mesh->Lighter(); mesh = mesh->Lighter().get()) {
        const engine::Mesh& lighter = *mesh->Lighter();
        ++versions;
        EXPECT_LT(lighter.Indices().size(), mesh->Indices().size()) << "version " << versions;
        EXPECT_GT(lighter.CurveStep(), mesh->CurveStep()) << "version " << versions;
        EXPECT_NE(lighter.Id(), mesh->Id());
        // Bounds are held against the full mesh, not the previous version, so small losses cannot
        // add up along the chain.
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(lighter.BoundsMin()[axis], full->BoundsMin()[axis], 1e-5f) << "version " << versions;
            EXPECT_NEAR(lighter.BoundsMax()[axis], full->BoundsMax()[axis], 1e-5f) << "version " << versions;
        }
        EXPECT_TRUE(FacesOutward(lighter)) << "version " << versions;
    }
    EXPECT_EQ(versions, GetParam().LighterVersions);
    // A positive curve step and a chain go together: a flat primitive has neither.
    EXPECT_EQ(full->CurveStep() > 0.0f, GetParam().LighterVersions > 0);
}

INSTANTIATE_TEST_SUITE_P(Primitives, PrimitiveDetailTest,
                         ::testing::Values(PrimitiveCase{"Cube", engine::PrimitiveType::Cube, 0},
                                           PrimitiveCase{"Sphere", engine::PrimitiveType::Sphere, 3},
                                           PrimitiveCase{"Capsule", engine::PrimitiveType::Capsule, 3},
                                           PrimitiveCase{"Cylinder", engine::PrimitiveType::Cylinder, 3},
                                           PrimitiveCase{"Cone", engine::PrimitiveType::Cone, 3},
                                           PrimitiveCase{"Plane", engine::PrimitiveType::Plane, 0}),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
