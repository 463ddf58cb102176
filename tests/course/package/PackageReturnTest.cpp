// What the packages put back when their copies return: a knocked tree upright in its first
// pose and frozen until shown again, a crab at the world origin, and a decorative UFO that
// went back on its own out of the shelter.
#include "course/CourseFixture.h"
#include "course/package/CrabPackage.h"
#include "course/package/TreePackage.h"
#include "engine/physics/Rigidbody.h"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

namespace {

// Sends pooled copies back by three routes and checks the state each is left in: a direct Unload
// for the tree, the shelter's Reset for the crab, and the UFO's own return once the leader is far
// enough ahead. SetUp writes a small template for each, whose tag picks the package, and builds
// pools of one copy. Since a pool reuses its copy, a test can keep its pointers across a return
// and read the same objects again.
constexpr std::uint32_t FreezeAll =
    engine::FreezePositionX | engine::FreezePositionY | engine::FreezePositionZ | engine::FreezeRotation;

class PackageReturnTest : public coursetest::CourseTest {
protected:
    void SetUp() override {
        CourseTest::SetUp();
        WriteTemplate("Prefab/Decorate/tree_0",
                      R"({"Name": "tree", "Tag": "Tree", "Transform": {"Position": [0, 0, 0]},
                          "Components": [{"Type": "Rigidbody", "UseGravity": false}],
                          "Children": [{"Name": "body"}]})");
        WriteTemplate("Prefab/Obstacle/crab", R"({"Name": "crab", "Tag": "Crab",
                          "Children": [{"Name": "near", "Components": [{"Type": "NearTriggerCollider"}]},
                                       {"Name": "body"}]})");
        WriteTemplate("Prefab/Decorate/decorateUfo", R"({"Name": "ufo", "Tag": "DecorateUfo",
                          "Children": [{"Name": "saucer", "Components": [{"Type": "Animator"}]}]})");
        Pools({Pool("tree_0", ObjectType::Decorate, 1, "Prefab/Decorate/tree_0"),
               Pool("decorateUfo", ObjectType::Decorate, 1, "Prefab/Decorate/decorateUfo"),
               Pool("crab", ObjectType::Obstacle, 1, "Prefab/Obstacle/crab")});
        Ais();
    }
};

TEST_F(PackageReturnTest, AKnockedTreeIsBackInItsFirstPoseAndFrozenWhenShownAgain) {
    // Taken straight from the pool before any Load, so the pose saved below is the one the copy
    // was built with.
    PrefabElement& tree = *Spawn(ObjectType::Decorate).GetPrefabPool("tree_0")->ElementArray().front();
    engine::Transform& copy = *tree.CacheTransform;
    engine::Rigidbody& body = *tree.CacheObj->GetComponent<engine::Rigidbody>();
    const glm::vec3 firstLocal = copy.LocalPosition();
    const glm::quat firstRotation = copy.Rotation();
    EXPECT_EQ(body.Constraints(), FreezeAll) << "frozen while it waits";

    Spawn(ObjectType::Decorate).Load("tree_0");
    EXPECT_EQ(body.Constraints(), engine::FreezeNone) << "free while shown";
    copy.SetLocalPosition({3.0f, 1.0f, -2.0f});
    copy.SetRotation(glm::angleAxis(1.2f, glm::vec3(0.0f, 0.0f, 1.0f)));
    body.SetAngularVelocity({0.0f, 0.0f, 4.0f});

    Spawn(ObjectType::Decorate).Unload(&tree);
    EXPECT_EQ(body.Constraints(), FreezeAll);
    // Freezing alone would not show that the spin is gone; a leftover velocity could turn the tree
    // again once the next Load frees it.
    EXPECT_EQ(body.AngularVelocity(), glm::vec3(0.0f));

    // The pose is read after this second Load, so the check holds whether the package restores it
    // on return or on spawn.
    Spawn(ObjectType::Decorate).Load("tree_0");
    EXPECT_NEAR(glm::distance(copy.LocalPosition(), firstLocal), 0.0f, 1e-5f);
    // A quaternion and its negative are the same turn, hence the absolute dot product. The 1.2
    // radian knock left in place would give about cos(0.6) = 0.83 against an upright start.
    EXPECT_NEAR(std::abs(glm::dot(copy.Rotation(), firstRotation)), 1.0f, 1e-5f);
}

TEST_F(PackageReturnTest, AReturnedCrabWaitsAtTheWorldOriginOutOfTheShelter) {
    PrefabElement* crab =
        Spawn(ObjectType::Obstacle).Load("crab", {40.0f, 0.0f, 5.0f}, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    ASSERT_NE(crab, nullptr);
    EXPECT_EQ(m_pools->Shelter.Count(), 1u) << "a shown crab is sheltered";

    m_pools->Shelter.Reset();

    EXPECT_FALSE(crab->State);
    // This is the world position, and the crab was shown at x 40, so a copy left where it stood
    // would fail.
    EXPECT_EQ(crab->CacheTransform->Position(), glm::vec3(0.0f));
    EXPECT_FALSE(Ais().SlotActive(0));
}

TEST_F(PackageReturnTest, ADecorativeUfoLeftAHundredBehindLeavesTheShelterForItsPool) {
    PrefabElement* ufo = Spawn(ObjectType::Decorate)
                             .Load("decorateUfo", {0.0f, 0.0f, 20.0f}, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    ASSERT_NE(ufo, nullptr);
    EXPECT_EQ(m_pools->Shelter.Count(), 1u);
    // The UFO stands at x 0, so 99 and 101 lie on either side of the limit of 100. Two frames at
    // 99 show that it is not merely late in leaving.
    PlaceLeader(99.0f);
    RunFrame(2);
    EXPECT_TRUE(ufo->State);

    PlaceLeader(101.0f);
    RunFrame();
    EXPECT_FALSE(ufo->State);
    EXPECT_EQ(m_pools->Shelter.Count(), 0u);
    EXPECT_FALSE(Ais().SlotActive(0));
}

} // namespace
