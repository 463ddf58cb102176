// The run's character content as the run code indexes it: every type's model prefab
// builds without a log line and holds the catch box, body, view, shadow, trails, arrow,
// shield and type 28's trail path, and a view whose moving parts the run animator finds,
// in few primitives; the leader template holds its eight children and slot rigs; the run
// and tutorial scenes hold the camera rig the camera code walks.
#include "engine/anim/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "frame/Util.h"
#include "run/character/CharacterCollider.h"
#include "run/character/CharacterControllerBoxCollider.h"
#include "run/hooks/MonkeyBuffAnimatorController.h"
#include "run/hooks/MonkeyBuffBodyCollider.h"
#include "support/BareGame.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Builds each character model, the leader template and two scenes in a running game, then walks
// them by child index and checks what sits at each place, so reordering children in the content
// fails here even when nothing is missing. The fixture empties the log before a test and turns
// whatever was logged since into failures afterwards. Build makes a prefab and runs one frame
// before the checks, and ChildOf follows index paths down the hierarchy. The two loops over the
// types destroy each model and step again before building the next.
constexpr int TypeCount = 75;
constexpr int QueueSlots = 32;

// Follows one index per level: {1, 0} is the first child of the parent's second child, and an
// empty path gives the parent itself. An index past the end throws, since a reference can't stand
// for a missing child; the exception ends the test, so callers use the result unchecked.
engine::Transform& ChildOf(engine::Transform& parent, std::vector<int> path) {
    engine::Transform* at = &parent;
    for (const int index : path) {
        // EXPECT rather than ASSERT, because a fatal assertion returns void and can't be used in a
        // function that returns a reference. The throw below does the stopping.
        EXPECT_LT(index, at->ChildCount()) << "under '" << at->GetGameObject()->Name() << "'";
        if (index >= at->ChildCount()) {
            throw std::out_of_range("no such child");
        }
        at = at->GetChild(index);
    }
    return *at;
}

class CharacterContent : public ::testing::Test {
protected:
    // Game is a member and so is constructed before this runs; the clear drops lines logged while
    // it started, and only the test's own lines count.
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Log::Clear();
    }
    // Any line fails the test, whatever its kind. In the loops over types the lines are reported
    // only here, after the type's trace has gone, so the failure doesn't say which type logged it.
    void TearDown() override {
        for (const engine::LogLine& line : engine::Log::Lines()) {
            ADD_FAILURE() << "logged: " << line.Text;
        }
    }
    // The frame is run before returning, so callers see the object as it stands after a step, not
    // fresh from the prefab. The result may be null and callers check it first.
    engine::GameObject* Build(const std::string& path) {
        engine::GameObject* object = Game.Test().Instantiate(path);
        Game.Engine().Step();
        return object;
    }
    // Made anew for each test, so nothing left in the world reaches the next one; within a test
    // all types share it.
    BareGame Game;
};

// A failed ASSERT leaves the whole loop, so later types go unchecked; a failed EXPECT lets the
// loop go on.
TEST_F(CharacterContent, EveryTypeModelHoldsWhatTheRunIndexes) {
    for (int type = 0; type < TypeCount; ++type) {
        SCOPED_TRACE("type " + std::to_string(type));
        engine::GameObject* model = Build(Util::GetCharacterPrefabPath(type));
        ASSERT_NE(model, nullptr);
        engine::Transform& root = model->GetTransform();
        ASSERT_EQ(root.ChildCount(), 3);
        engine::Animator* animator = model->GetComponent<engine::Animator>();
        ASSERT_NE(animator, nullptr);
        EXPECT_TRUE(animator->IsInitialized());
        EXPECT_TRUE(animator->HasParameter(engine::StringToHash("state")));

        // The catch box must be a trigger, which reports overlaps without blocking, while the
        // body's collider further down must be solid. Swapping the two flags would keep every
        // component in place yet change how the animal collides.
        engine::GameObject* box = ChildOf(root, {0}).GetGameObject();
        EXPECT_NE(box->GetComponent<CharacterControllerBoxCollider>(), nullptr);
        ASSERT_NE(box->GetComponent<engine::BoxCollider>(), nullptr);
        EXPECT_TRUE(box->GetComponent<engine::BoxCollider>()->IsTrigger());

        engine::Transform& body = ChildOf(root, {1});
        EXPECT_NE(body.GetGameObject()->GetComponent<engine::Rigidbody>(), nullptr);
        EXPECT_NE(body.GetGameObject()->GetComponent<CharacterCollider>(), nullptr);
        ASSERT_NE(body.GetGameObject()->GetComponent<engine::Collider>(), nullptr);
        EXPECT_FALSE(body.GetGameObject()->GetComponent<engine::Collider>()->IsTrigger());
        EXPECT_NE(ChildOf(body, {0}).GetGameObject()->GetComponent<engine::MeshRenderer>(), nullptr)
            << "view";
        EXPECT_TRUE(ChildOf(body, {1}).GetGameObject()->ActiveSelf()) << "shadow";
        // Both trails ship switched off as whole objects, with their particle systems already on
        // them.
        for (const int trail : {0, 1}) {
            engine::GameObject* object = ChildOf(body, {2, trail}).GetGameObject();
            EXPECT_FALSE(object->ActiveSelf()) << "trail " << trail;
            EXPECT_NE(object->GetComponent<engine::ParticleSystem>(), nullptr) << "trail " << trail;
        }
        // Only type 5 has a fourth child, the arrow at index 3. The exact counts also catch a
        // stray child added to any other type.
        if (type == 5) {
            ASSERT_EQ(body.ChildCount(), 4);
            EXPECT_FALSE(ChildOf(body, {3}).GetGameObject()->ActiveSelf()) << "arrow";
        } else {
            EXPECT_EQ(body.ChildCount(), 3);
        }
        // The path starts at the body, so this trail hangs below the shadow, child 1, and not
        // beside the ordinary trails under child 2.
        if (type == 28) {
            engine::GameObject* trail = ChildOf(body, {1, 0, 1, 2, 0}).GetGameObject();
            EXPECT_NE(trail->GetComponent<engine::ParticleSystem>(), nullptr);
            EXPECT_FALSE(trail->ActiveSelf());
        }

        engine::Transform& shield = ChildOf(root, {2});
        EXPECT_FALSE(shield.GetGameObject()->ActiveSelf());
        EXPECT_EQ(shield.ChildCount(), 3);
        Game.Engine().GetWorld().Destroy(model);
        Game.Engine().Step();
    }
}

// The run animator moves the view's head, tail and legs by name; a run draws thirty and more
// animals a frame, so each stays within a small number of primitives.
TEST_F(CharacterContent, EveryTypeViewHoldsItsMovingPartsInFewPrimitives) {
    // An inclusive limit: thirty animals at 22 each already make 660 renderers in a frame.
    constexpr std::size_t MostPrimitives = 22;
    for (int type = 0; type < TypeCount; ++type) {
        SCOPED_TRACE("type " + std::to_string(type));
        engine::GameObject* model = Build(Util::GetCharacterPrefabPath(type));
        ASSERT_NE(model, nullptr);
        engine::Transform& view = ChildOf(model->GetTransform(), {1, 0});
        for (const char* part : {"head", "tail", "legFL", "legFR", "legBL", "legBR"}) {
            EXPECT_NE(view.Find(part), nullptr) << part;
        }
        std::vector<engine::MeshRenderer*> primitives;
        view.GetGameObject()->GetComponentsInChildren(primitives, true);
        EXPECT_GE(primitives.size(), 8u) << "a body, a head, a face, ears or marks and legs";
        EXPECT_LE(primitives.size(), MostPrimitives);
        Game.Engine().GetWorld().Destroy(model);
        Game.Engine().Step();
    }
}

TEST_F(CharacterContent, LeaderTemplateHoldsItsColliderEffectsAndSlotRigs) {
    engine::GameObject* leader = Build("Prefab/Character/CharacterController");
    ASSERT_NE(leader, nullptr);
    engine::Transform& root = leader->GetTransform();
    ASSERT_EQ(root.ChildCount(), 9);

    engine::GameObject* capsule = ChildOf(root, {0}).GetGameObject();
    EXPECT_TRUE(Util::TagCompare(capsule->GetTransform(), TagType::CharacterMainController));
    ASSERT_NE(capsule->GetComponent<engine::CapsuleCollider>(), nullptr);
    EXPECT_TRUE(capsule->GetComponent<engine::CapsuleCollider>()->IsTrigger());
    ASSERT_NE(capsule->GetComponent<engine::Rigidbody>(), nullptr);
    EXPECT_TRUE(capsule->GetComponent<engine::Rigidbody>()->IsKinematic());

    // Unlike the models' trails, these are checked for not playing, not for being inactive
    // objects.
    for (const int effect : {0, 1}) {
        engine::ParticleSystem* system =
            ChildOf(root, {1, effect}).GetGameObject()->GetComponent<engine::ParticleSystem>();
        ASSERT_NE(system, nullptr);
        EXPECT_FALSE(system->IsPlaying());
    }
    // Rigs 4 and 6 are left out here and need only an animator. Slots are compared exactly, after
    // a frame has run, so a rig that shifts or scales them in its first frame fails.
    for (const int rig : {2, 3, 5}) {
        SCOPED_TRACE("rig " + std::to_string(rig));
        engine::Transform& slots = ChildOf(root, {rig});
        EXPECT_EQ(slots.ChildCount(), QueueSlots);
        for (int i = 0; i < slots.ChildCount(); ++i) {
            EXPECT_EQ(slots.GetChild(i)->LocalPosition(), glm::vec3(0.0f));
            EXPECT_EQ(slots.GetChild(i)->LocalScale(), glm::vec3(1.0f));
        }
    }
    for (const int rig : {2, 3, 4, 5, 6}) {
        engine::Animator* animator = ChildOf(root, {rig}).GetGameObject()->GetComponent<engine::Animator>();
        ASSERT_NE(animator, nullptr) << "rig " << rig;
        EXPECT_TRUE(animator->IsInitialized()) << "rig " << rig;
    }
    engine::GameObject* water = ChildOf(root, {7}).GetGameObject();
    EXPECT_NE(water->GetComponent<engine::ParticleSystem>(), nullptr);
    EXPECT_FALSE(water->ActiveSelf());

    engine::GameObject* troop = ChildOf(root, {8}).GetGameObject();
    EXPECT_NE(troop->GetComponent<MonkeyBuffAnimatorController>(), nullptr);
    ASSERT_GE(troop->GetTransform().ChildCount(), 3) << "three monkeys or more";
    for (int i = 0; i < troop->GetTransform().ChildCount(); ++i) {
        engine::GameObject* monkey = ChildOf(troop->GetTransform(), {i, 0}).GetGameObject();
        EXPECT_NE(monkey->GetComponent<engine::Animator>(), nullptr) << "monkey " << i;
        std::vector<MonkeyBuffBodyCollider*> bodies;
        monkey->GetComponentsInChildren<MonkeyBuffBodyCollider>(bodies, true);
        // Exactly one body per monkey, at any depth; being fatal, this also guards the front()
        // below against an empty list.
        ASSERT_EQ(bodies.size(), 1u) << "monkey " << i;
        engine::GameObject* body = bodies.front()->GetGameObject();
        EXPECT_TRUE(Util::TagCompare(body->GetTransform(), TagType::MonkeyBuffCollider)) << "monkey " << i;
        ASSERT_NE(body->GetComponent<engine::SphereCollider>(), nullptr) << "monkey " << i;
        EXPECT_TRUE(body->GetComponent<engine::SphereCollider>()->IsTrigger()) << "monkey " << i;
    }
}

// Inherits the fixture's log check, so a scene that logs while loading fails too.
class SceneCameraRig : public CharacterContent, public ::testing::WithParamInterface<const char*> {};

TEST_P(SceneCameraRig, HoldsThePathsTheCameraWalks) {
    engine::World& world = Game.Engine().GetWorld();
    Game.Test().LoadScene(GetParam());
    Game.Engine().Step();
    engine::GameObject* controller = world.Find("CameraController");
    ASSERT_NE(controller, nullptr);
    engine::Transform& mainParent = ChildOf(controller->GetTransform(), {0, 0});
    // Counted from the controller, the theme cameras' parent is five levels down: {0, 0} and then
    // {0, 0, 0}.
    engine::Transform& main = ChildOf(mainParent, {0, 0, 0});
    ASSERT_EQ(main.ChildCount(), 8);
    for (int theme = 0; theme < 8; ++theme) {
        engine::GameObject* camera = main.GetChild(theme)->GetGameObject();
        EXPECT_NE(camera->GetComponent<engine::Camera>(), nullptr) << theme;
        // Only theme 0's camera starts active, and the main camera lookup below must return that
        // same one.
        EXPECT_EQ(camera->ActiveSelf(), theme == 0) << theme;
    }
    EXPECT_EQ(engine::Camera::Main(world), main.GetChild(0)->GetGameObject()->GetComponent<engine::Camera>());
    EXPECT_EQ(ChildOf(mainParent, {0, 1}).GetGameObject()->Name(), "ReferUfo");
    for (const char* name : {"SpeedUpEffectLeft", "SpeedUpEffectRight"}) {
        engine::Transform* lines = mainParent.Find(name);
        ASSERT_NE(lines, nullptr) << name;
        engine::ParticleSystem* system = lines->GetGameObject()->GetComponent<engine::ParticleSystem>();
        ASSERT_NE(system, nullptr) << name;
        EXPECT_FALSE(system->IsPlaying()) << name;
    }
    // Index 4 needs at least five children, hence greater than 4.
    EXPECT_GT(mainParent.ChildCount(), 4) << "the shadow object is child 4";
    EXPECT_NE(world.Find("PoolRoot"), nullptr);
    EXPECT_NE(world.Find("Directional Light"), nullptr);
}

// Runs the rig test once per scene, each with its own game.
INSTANTIATE_TEST_SUITE_P(Shipped, SceneCameraRig, ::testing::Values("RunScene", "TutorialScene"));

} // namespace
