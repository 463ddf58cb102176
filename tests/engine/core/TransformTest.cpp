// Transforms: euler angles in the engine's Z-X-Y order, re-parenting with and without
// keeping the world pose, and finding descendants by path.
#include "engine/core/Transform.h"

#include "engine/EngineFixture.h"
#include "engine/core/World.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace enginetest {
namespace {

// Checks the conversion between euler angles and rotations, then parent changes on real objects,
// then the lookup of descendants by path. Rotations are compared by the angle between them and
// euler angles by their gap around the circle, so that equal poses written differently still
// match. The expected positions are worked out by hand from quarter turns and a doubled scale,
// which keeps the numbers simple. The re-parenting and path tests build their objects in the
// fixture's world.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// The difference of two angles in degrees, the short way round.
float AngleGap(float a, float b) {
    // The remainder lies between -180 and 180, so 359.99 against 0 is a gap of 0.01 and not of
    // 359.99.
    return std::abs(std::remainder(a - b, 360.0f));
}

struct EulerCase {
    glm::vec3 In;
    glm::vec3 Out; // normalized to [0, 360)
};

// Joins the three angles with underscores, as in "-30_45_-60". The text serves both for printing a
// case and as the start of its test name.
std::string Angles(const glm::vec3& v) {
    std::string text;
    for (int axis = 0; axis < 3; ++axis) {
        char part[32];
        std::snprintf(part, sizeof part, "%s%g", axis == 0 ? "" : "_", static_cast<double>(v[axis]));
        text += part;
    }
    return text;
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// EulerCase; without it a failing case would be printed as raw bytes.
void PrintTo(const EulerCase& c, std::ostream* out) {
    *out << "(" << Angles(c.In) << ")";
}

// The angle between two rotations, in degrees (computed in double to see small gaps).
double RotationGap(const glm::quat& a, const glm::quat& b) {
    // Normalized again in double, because a length slightly off 1 would read as an angle.
    const glm::dquat x = glm::normalize(glm::dquat(a.w, a.x, a.y, a.z));
    const glm::dquat y = glm::normalize(glm::dquat(b.w, b.x, b.y, b.z));
    // The dot product is the cosine of half the angle; its sign is dropped because q and -q are
    // the same rotation. Rounding can push it just above 1, where acos gives NaN, hence the min.
    // For a gap of 0.01 degrees the cosine is only about 4e-9 below 1, too little for a float to
    // show.
    return glm::degrees(2.0 * std::acos(std::min(std::abs(glm::dot(x, y)), 1.0)));
}

class EngineEuler : public ::testing::TestWithParam<EulerCase> {};

TEST_P(EngineEuler, RoundTripsThroughARotationIntoTheNormalRange) {
    const EulerCase& c = GetParam();
    const glm::vec3 out = engine::Transform::ToEuler(engine::Transform::FromEuler(c.In));
    for (int axis = 0; axis < 3; ++axis) {
        SCOPED_TRACE(axis);
        EXPECT_GE(out[axis], 0.0f);
        EXPECT_LT(out[axis], 360.0f);
        // Compared around the circle: 359.995 is a fair answer where 0 is expected, and a plain
        // difference would reject it.
        EXPECT_LT(AngleGap(out[axis], c.Out[axis]), 0.01f) << out[axis] << " for " << c.Out[axis];
    }
    // The angles read back describe the same rotation.
    EXPECT_LT(RotationGap(engine::Transform::FromEuler(out), engine::Transform::FromEuler(c.In)), 0.01);
}

// Every X stays between -90 and 90, so the same three angles come back, only shifted by full
// turns: 725 becomes 5 and -385 becomes 335. The cases at 89 and 89.5 come close to the pole,
// where the Y and Z turns act about almost the same axis and are hard to tell apart.
INSTANTIATE_TEST_SUITE_P(
    Angles, EngineEuler,
    ::testing::Values(EulerCase{{0, 0, 0}, {0, 0, 0}}, EulerCase{{10, 20, 30}, {10, 20, 30}},
                      EulerCase{{45, 0, 0}, {45, 0, 0}}, EulerCase{{0, 90, 0}, {0, 90, 0}},
                      EulerCase{{0, 0, 90}, {0, 0, 90}}, EulerCase{{-30, 45, -60}, {330, 45, 300}},
                      EulerCase{{80, 170, -170}, {80, 170, 190}}, EulerCase{{0, -90, 0}, {0, 270, 0}},
                      EulerCase{{30, 360, 0}, {30, 0, 0}}, EulerCase{{12, 725, -385}, {12, 5, 335}},
                      EulerCase{{-75, 300, 15}, {285, 300, 15}}, EulerCase{{85, 10, 20}, {85, 10, 20}},
                      EulerCase{{89, 10, 20}, {89, 10, 20}}, EulerCase{{-89, 200, 300}, {271, 200, 300}},
                      EulerCase{{89.5f, 10, 20}, {89.5f, 10, 20}}, EulerCase{{89.5f, 0, 90}, {89.5f, 0, 90}},
                      EulerCase{{-89.5f, 10, 20}, {270.5f, 10, 20}}),
    [](const auto& info) {
        // Test names may hold only letters, digits and underscores, so the minus sign and the
        // point are replaced: {-89.5, 10, 20} becomes "xm89p5_10_20". Two cases with the same
        // input would clash.
        std::string name = Angles(info.param.In);
        std::replace(name.begin(), name.end(), '-', 'm');
        std::replace(name.begin(), name.end(), '.', 'p');
        return "x" + name;
    });

TEST(EngineEulerOrder, RotatesAboutZThenXThenY) {
    // (1,0,0) about Z by 90 is (0,1,0), which about X by 90 is (0,0,1); Y by 90 then turns it to (1,0,0).
    ExpectNear(engine::Transform::FromEuler({90, 0, 90}) * glm::vec3(1, 0, 0), {0, 0, 1});
    ExpectNear(engine::Transform::FromEuler({90, 90, 90}) * glm::vec3(1, 0, 0), {1, 0, 0});
    ExpectNear(engine::Transform::FromEuler({0, 90, 0}) * glm::vec3(0, 0, 1), {1, 0, 0});
}

class EngineReparent : public EngineTest {
protected:
    // The child starts without a parent, so its world and local poses are the same. The parent's
    // scale is equal on all axes, which lets a turned child keep its exact world scale under it.
    void SetUp() override {
        EngineTest::SetUp();
        m_parent = &World().CreateGameObject("Parent")->GetTransform();
        m_parent->SetPosition({10, 0, 0});
        m_parent->SetEulerAngles({0, 90, 0});
        m_parent->SetLocalScale({2, 2, 2});
        m_child = &World().CreateGameObject("Child")->GetTransform();
        m_child->SetPosition({1, 2, 3});
        m_child->SetEulerAngles({0, 30, 0});
    }
    engine::Transform* m_parent = nullptr;
    engine::Transform* m_child = nullptr;
};

TEST_F(EngineReparent, KeepsTheWorldPoseByDefault) {
    m_child->SetParent(m_parent);
    EXPECT_EQ(m_child->Parent(), m_parent);
    ExpectNear(m_child->Position(), {1, 2, 3});
    EXPECT_LT(AngleGap(m_child->EulerAngles().y, 30.0f), 0.01f);
    // The world scale of 1 under a doubled parent means that the local scale has become 0.5.
    ExpectNear(m_child->LossyScale(), {1, 1, 1});
    // Subtracting the parent's position leaves (-9, 2, 3), undoing the quarter turn gives (-3, 2,
    // -9), and halving gives the expected value.
    ExpectNear(m_child->LocalPosition(),
               {-1.5f, 1.0f, -4.5f}); // (1,2,3) seen from the turned, doubled parent

    // Leaving a parent keeps the world pose by default as well, so the local scale goes from 0.5
    // back to 1.
    m_child->SetParent(nullptr);
    EXPECT_EQ(m_child->Parent(), nullptr);
    ExpectNear(m_child->Position(), {1, 2, 3});
    ExpectNear(m_child->LocalScale(), {1, 1, 1});
}

TEST_F(EngineReparent, KeepsTheLocalPoseWhenTheWorldPoseNeedNotStay) {
    m_child->SetParent(m_parent, false);
    ExpectNear(m_child->LocalPosition(), {1, 2, 3});
    // Doubled to (2,4,6), turned a quarter about Y to (6,4,-2), moved by (10,0,0).
    ExpectNear(m_child->Position(), {16, 4, -2});
    // The child's own 30 degrees now come on top of the parent's 90.
    EXPECT_LT(AngleGap(m_child->EulerAngles().y, 120.0f), 0.01f);
    ExpectNear(m_child->LossyScale(), {2, 2, 2});
}

TEST_F(EngineReparent, RefusesToMakeAnObjectItsOwnAncestor) {
    m_child->SetParent(m_parent);
    // The refusal is silent: nothing is thrown, and the parent simply stays at the root. The
    // self-parenting below is refused the same way and leaves the existing parent in place.
    m_parent->SetParent(m_child);
    EXPECT_EQ(m_parent->Parent(), nullptr);
    m_child->SetParent(m_child);
    EXPECT_EQ(m_child->Parent(), m_parent);
}

struct PathCase {
    const char* Path;
    // The name of the object found, with "#1" added for the first of the two objects named b.
    const char* Found; // null: nothing
};

class EngineFindByPath : public EngineTest, public ::testing::WithParamInterface<PathCase> {};

TEST_P(EngineFindByPath, FollowsNamesFromTheChildrenDown) {
    engine::GameObject* root = World().CreateGameObject("Root");
    engine::GameObject* a = World().CreateGameObject("a", &root->GetTransform());
    // Two siblings share a name and differ only in their tag. The earlier one has to win, and the
    // tag is how the test tells which was returned.
    World().CreateGameObject("b", &a->GetTransform())->SetTag("first b");
    World().CreateGameObject("b", &a->GetTransform())->SetTag("second b");
    World().CreateGameObject("c", &root->GetTransform());

    const engine::Transform* found = root->GetTransform().Find(GetParam().Path);
    // In the cases without a result, both ways of searching must give null; returning here keeps
    // the checks below from following that null.
    if (!GetParam().Found) {
        EXPECT_EQ(found, nullptr);
        EXPECT_EQ(root->FindChild(GetParam().Path), nullptr);
        return;
    }
    ASSERT_NE(found, nullptr);
    const std::string label =
        found->GetGameObject()->Name() + (found->GetGameObject()->CompareTag("first b") ? "#1" : "");
    EXPECT_EQ(label, GetParam().Found);
    // Searching from the game object must lead to the same object as searching from its transform.
    EXPECT_EQ(root->FindChild(GetParam().Path), found->GetGameObject());
}

// Each part of a path matches direct children only: "b" alone is not found because it lies under
// a, and "a/c" fails because c is a's sibling. The starting object is not a match for its own
// name, and an empty path finds nothing.
INSTANTIATE_TEST_SUITE_P(Paths, EngineFindByPath,
                         ::testing::Values(PathCase{"a", "a"}, PathCase{"c", "c"}, PathCase{"a/b", "b#1"},
                                           PathCase{"b", nullptr}, PathCase{"a/c", nullptr},
                                           PathCase{"a/b/x", nullptr}, PathCase{"Root", nullptr},
                                           PathCase{"", nullptr}));

} // namespace
} // namespace enginetest
