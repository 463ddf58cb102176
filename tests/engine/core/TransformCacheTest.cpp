// World values read after a change below, at or above a transform match the ones worked
// out afresh from the local values of its whole parent chain.
#include "engine/EngineFixture.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

#include <functional>
#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

namespace enginetest {
namespace {

// Builds a three-level family and an unrelated stranger, applies one change and compares the world
// values with a fresh calculation. Every transform is recalculated from the local values along its
// parent chain, so a world value left over from before the change shows up as a mismatch. The
// table of changes covers moves, turns, scales and re-parenting at different levels, some of them
// combined. Reading the child before the change is essential, since it gives old values a chance
// to linger.
struct Family {
    engine::Transform* Grandparent;
    engine::Transform* Parent;
    engine::Transform* Child;
    engine::Transform* Stranger;
};

struct CacheCase {
    const char* Name;
    std::function<void(const Family&)> Change;
    bool ChildStaysPut = false; // the change keeps the child's world position
};

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// Every world value of the transform against the product of the local ones up its chain.
void ExpectFresh(const engine::Transform& t) {
    glm::mat4 matrix = t.LocalMatrix();
    glm::quat rotation = t.LocalRotation();
    glm::vec3 scale = t.LocalScale();
    // Walks from the transform up to its root, putting each ancestor on the left, so the result is
    // grandparent * parent * child.
    for (const engine::Transform* p = t.Parent(); p; p = p->Parent()) {
        matrix = p->LocalMatrix() * matrix;
        rotation = p->LocalRotation() * rotation;
        // Scales are multiplied axis by axis without regard to the rotations in between, which is
        // what LossyScale is expected to report.
        scale = p->LocalScale() * scale;
    }
    // glm matrices are stored by column; the last column holds the translation.
    ExpectNear(t.Position(), glm::vec3(matrix[3]));
    // A quaternion and its negative are the same rotation, hence the absolute value: 1 means
    // equal, whichever sign came out.
    EXPECT_NEAR(std::abs(glm::dot(t.Rotation(), rotation)), 1.0f, 1e-5f);
    ExpectNear(t.LossyScale(), scale);
    // Three different non-zero components, so that a swapped or dropped axis changes the result.
    const glm::vec3 point{0.5f, -2.0f, 3.0f};
    ExpectNear(t.TransformPoint(point), glm::vec3(matrix * glm::vec4(point, 1.0f)));
    // The round trip needs an invertible matrix, so a new case must not set any scale to zero.
    ExpectNear(t.InverseTransformPoint(t.TransformPoint(point)), point);
}

class TransformCacheTest : public EngineTest {};

TEST_F(TransformCacheTest, WorldValuesFollowEveryChangeUpTheChain) {
    const CacheCase cases[] = {
        {"child moved",
         [](const Family& f) {
             f.Child->SetLocalPosition({1, 2, 3});
         }},
        {"child turned",
         [](const Family& f) {
             f.Child->SetLocalEulerAngles({0, 45, 10});
         }},
        {"child placed in the world",
         [](const Family& f) {
             f.Child->SetPosition({-4, 0, 9});
         }},
        {"parent scaled",
         [](const Family& f) {
             f.Parent->SetLocalScale({2, 1, 0.5f});
         }},
        {"parent turned in the world",
         [](const Family& f) {
             // The glm constructor takes radians, unlike the euler setters in this table, which
             // take degrees.
             f.Parent->SetRotation(glm::quat({0.3f, 0.2f, 0.1f}));
         }},
        {"grandparent moved",
         [](const Family& f) {
             f.Grandparent->SetPosition({10, -3, 7});
         }},
        {"grandparent turned",
         [](const Family& f) {
             f.Grandparent->SetEulerAngles({30, 0, 90});
         }},
        {"grandparent translated",
         [](const Family& f) {
             f.Grandparent->Translate({0, 0, 5});
         }},
        {"child moved up to the grandparent", [](const Family& f) { f.Child->SetParent(f.Grandparent); },
         true},
        {"parent moved under a stranger as it stood",
         [](const Family& f) { f.Parent->SetParent(f.Stranger); }, true},
        {"child moved to the root as it was", [](const Family& f) { f.Child->SetParent(nullptr, false); }},
        {"parent moved under a stranger", [](const Family& f) { f.Parent->SetParent(f.Stranger, false); }},
        {"stranger moved after taking the parent",
         [](const Family& f) {
             // After the re-parenting the parent and child must follow the stranger, although they
             // were placed under the grandparent before.
             f.Parent->SetParent(f.Stranger);
             f.Stranger->SetPosition({0, 20, 0});
         }},
        {"grandparent scaled twice between reads",
         [](const Family& f) {
             // Nothing reads a world value between the two writes. The second must still count,
             // leaving (1, 2, 1) in the result.
             f.Grandparent->SetLocalScale({3, 3, 3});
             f.Grandparent->SetLocalScale({1, 2, 1});
         }},
    };
    for (const CacheCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Every case starts with an empty scene, so no change carries over from one case to the
        // next.
        World().ReplaceActiveScene(c.Name);
        Family f{};
        f.Grandparent = &World().CreateGameObject("Grandparent")->GetTransform();
        f.Parent = &World().CreateGameObject("Parent", f.Grandparent)->GetTransform();
        f.Child = &World().CreateGameObject("Child", f.Parent)->GetTransform();
        f.Stranger = &World().CreateGameObject("Stranger")->GetTransform();
        // Puts the child at (7, 2, 0) in the world: its (0, 0, 3) is doubled to (0, 0, 6), turned
        // about Y to (6, 0, 0), then moved by the parent's (0, 2, 0) and the grandparent's (1, 0,
        // 0).
        f.Grandparent->SetLocalPosition({1, 0, 0});
        f.Grandparent->SetLocalEulerAngles({0, 90, 0});
        f.Parent->SetLocalPosition({0, 2, 0});
        f.Parent->SetLocalScale({2, 2, 2});
        f.Child->SetLocalPosition({0, 0, 3});
        f.Child->SetLocalEulerAngles({10, 0, 0});
        f.Stranger->SetLocalPosition({-5, 0, 0});
        f.Stranger->SetLocalEulerAngles({0, 0, 30});
        // These reads must come before the change. Without them the later check would see values
        // worked out for the first time, and an outdated one could not be noticed.
        const glm::vec3 before = f.Child->Position();
        ExpectFresh(*f.Child);
        c.Change(f);
        // All four are checked, not only the one that was changed: those below it must follow, and
        // the others must still agree with their own chains.
        for (const engine::Transform* t : {f.Child, f.Parent, f.Grandparent, f.Stranger}) {
            ExpectFresh(*t);
        }
        if (c.ChildStaysPut) {
            ExpectNear(f.Child->Position(), before);
        }
    }
}

} // namespace
} // namespace enginetest
