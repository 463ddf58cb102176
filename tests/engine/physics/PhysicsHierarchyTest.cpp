// The physics world keeping up with the hierarchy between steps: a body's colliders below
// a moving parent, bodies added, destroyed and re-parented at run time, colliders without
// a body teleported by script, and colliders that never move switched off and on through
// an ancestor's activity or their object's layer.
#include "engine/EngineFixture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using enginetest::EngineTest;

// Notes "Name.OnTriggerEnter(Other)" and the like in the shared journal.
class ContactNotes : public engine::Behaviour {
public:
    void OnTriggerEnter(engine::Collider* other) override { Note("OnTriggerEnter", other); }
    void OnTriggerExit(engine::Collider* other) override { Note("OnTriggerExit", other); }
    void OnCollisionEnter(engine::Collider* other) override { Note("OnCollisionEnter", other); }

private:
    void Note(const std::string& what, engine::Collider* other) {
        enginetest::Journal().push_back(GetGameObject()->Name() + "." + what + "(" +
                                        (other ? other->GetGameObject()->Name() : "null") + ")");
    }
};

using Lines = std::vector<std::string>;

class PhysicsHierarchyTest : public EngineTest {
protected:
    engine::GameObject* Object(const std::string& name, const glm::vec3& position,
                               engine::GameObject* parent = nullptr) {
        engine::GameObject* object =
            World().CreateGameObject(name, parent ? &parent->GetTransform() : nullptr);
        object->GetTransform().SetPosition(position);
        return object;
    }
    // A trigger box at the origin that notes its contacts.
    engine::GameObject* Zone() {
        engine::GameObject* zone = Object("Zone", {0, 0, 0});
        zone->AddComponent<engine::BoxCollider>()->SetTrigger(true);
        zone->AddComponent<ContactNotes>();
        return zone;
    }
    // The zone's lines since the last call, after one frame.
    Lines StepAndTake() {
        enginetest::TakeJournal();
        Step();
        Lines lines;
        for (const std::string& line : enginetest::TakeJournal()) {
            if (line.rfind("Zone.", 0) == 0) {
                lines.push_back(line);
            }
        }
        return lines;
    }
};

struct FollowCase {
    const char* Name;
    // Moves the runner's collider into the zone by moving one of its ancestors.
    std::function<void(engine::GameObject* grandparent, engine::GameObject* parent)> MoveIn;
};

// The runner's collider sits on a kinematic body two levels below the object moved.
TEST_F(PhysicsHierarchyTest, CollidersBelowAMovedAncestorFollowIt) {
    const FollowCase cases[] = {
        {"parent moved",
         [](engine::GameObject*, engine::GameObject* p) {
             p->GetTransform().SetPosition({0, 0, 0});
         }},
        {"grandparent moved",
         [](engine::GameObject* g, engine::GameObject*) {
             g->GetTransform().SetPosition({0, 0, -5});
         }},
        {"grandparent turned",
         [](engine::GameObject* g, engine::GameObject*) {
             g->GetTransform().SetEulerAngles({0, 180, 0});
         }},
        {"grandparent mirrored",
         [](engine::GameObject* g, engine::GameObject*) {
             g->GetTransform().SetLocalScale({1, 1, -1});
         }},
    };
    for (const FollowCase& c : cases) {
        SCOPED_TRACE(c.Name);
        World().ReplaceActiveScene(c.Name);
        Zone();
        engine::GameObject* grandparent = Object("Grandparent", {0, 0, 5});
        engine::GameObject* parent = Object("Parent", {0, 0, 10}, grandparent);
        engine::GameObject* runner = Object("Runner", {0, 0, 10}, parent);
        runner->AddComponent<engine::SphereCollider>()->SetRadius(0.2f);
        runner->AddComponent<engine::Rigidbody>()->SetKinematic(true);
        EXPECT_TRUE(StepAndTake().empty());
        c.MoveIn(grandparent, parent);
        EXPECT_EQ(StepAndTake(), Lines{"Zone.OnTriggerEnter(Runner)"});
        grandparent->GetTransform().SetPosition({0, 20, 0});
        EXPECT_TRUE(StepAndTake().empty()) << "the move away starts in the zone";
        EXPECT_EQ(StepAndTake(), Lines{"Zone.OnTriggerExit(Runner)"});
    }
}

// A collider without a body set somewhere else by script meets what is there at the next step.
TEST_F(PhysicsHierarchyTest, TeleportedStaticCollidersAreSeenWhereTheyAre) {
    Zone();
    engine::GameObject* holder = Object("Holder", {0, 0, 20});
    engine::GameObject* coin = Object("Coin", {0, 0, 20}, holder);
    coin->AddComponent<engine::SphereCollider>();
    EXPECT_TRUE(StepAndTake().empty());
    coin->GetTransform().SetPosition({0, 0, 0});
    EXPECT_EQ(StepAndTake(), Lines{"Zone.OnTriggerEnter(Coin)"});
    EXPECT_TRUE(StepAndTake().empty()) << "resting in the zone keeps the contact";
    holder->GetTransform().SetPosition({0, 0, 40});
    EXPECT_TRUE(StepAndTake().empty()) << "the move away starts in the zone";
    EXPECT_EQ(StepAndTake(), Lines{"Zone.OnTriggerExit(Coin)"});
    coin->GetTransform().SetLocalPosition({0, 0, -40});
    EXPECT_EQ(StepAndTake(), Lines{"Zone.OnTriggerEnter(Coin)"});
}

enum class BodyChange { Added, Destroyed, ParentedUnder, ParentedAway };

struct BodyCase {
    const char* Name;
    BodyChange Change;
    bool BodyFirst;     // whether the zone and the crate start on one body
    const char* Expect; // the zone's line at the next step
};

// The zone and a crate overlap as two children: on one body they make no contact, apart
// (or both without a body, as the zone is a trigger) they do.
TEST_F(PhysicsHierarchyTest, BodiesChangedAtRunTimeAreSeenByTheNextStep) {
    const BodyCase cases[] = {
        {"body added to the shared parent", BodyChange::Added, false, "Zone.OnTriggerExit(Crate)"},
        {"shared body destroyed", BodyChange::Destroyed, true, "Zone.OnTriggerEnter(Crate)"},
        {"crate parented under the body", BodyChange::ParentedUnder, false, "Zone.OnTriggerExit(Crate)"},
        {"crate parented away from the body", BodyChange::ParentedAway, true, "Zone.OnTriggerEnter(Crate)"},
    };
    for (const BodyCase& c : cases) {
        SCOPED_TRACE(c.Name);
        World().ReplaceActiveScene(c.Name);
        const bool parentedCase =
            c.Change == BodyChange::ParentedUnder || c.Change == BodyChange::ParentedAway;
        engine::GameObject* carrier = Object("Carrier", {0, 0, 0});
        if (c.BodyFirst || parentedCase) {
            carrier->AddComponent<engine::Rigidbody>()->SetKinematic(true);
        }
        engine::GameObject* zone = Object("Zone", {0, 0, 0}, carrier);
        zone->AddComponent<engine::BoxCollider>()->SetTrigger(true);
        zone->AddComponent<ContactNotes>();
        const bool crateOnCarrier = !parentedCase || c.BodyFirst;
        engine::GameObject* crate = Object("Crate", {0, 0, 0.5f}, crateOnCarrier ? carrier : nullptr);
        auto* box = crate->AddComponent<engine::BoxCollider>();
        const Lines first = StepAndTake();
        EXPECT_EQ(first.empty(), c.BodyFirst);
        switch (c.Change) {
        case BodyChange::Added:
            carrier->AddComponent<engine::Rigidbody>()->SetKinematic(true);
            break;
        case BodyChange::Destroyed:
            World().Destroy(carrier->GetComponent<engine::Rigidbody>());
            break;
        case BodyChange::ParentedUnder:
            crate->GetTransform().SetParent(&carrier->GetTransform());
            break;
        case BodyChange::ParentedAway:
            crate->GetTransform().SetParent(nullptr);
            break;
        }
        const bool shared = c.Change == BodyChange::Added || c.Change == BodyChange::ParentedUnder;
        EXPECT_EQ(box->AttachedRigidbody() != nullptr, shared);
        EXPECT_EQ(StepAndTake(), Lines{c.Expect});
        EXPECT_TRUE(StepAndTake().empty());
    }
}

// A zone and a coin that overlap from the start, the coin two levels down.
struct StillScene {
    engine::GameObject* Grandparent;
    engine::GameObject* Parent;
    engine::GameObject* Coin;
    engine::GameObject* Zone;
};

struct SwitchCase {
    const char* Name;
    // Takes the coin out of the zone's contacts (on false) or brings it back (on true)
    // without moving anything.
    std::function<void(const StillScene& scene, bool on)> Switch;
};

constexpr int ApartLayer = 3;

TEST_F(PhysicsHierarchyTest, StaticCollidersSwitchedThroughTheirObjectsAreSeenByTheNextStep) {
    Engine().GetPhysics().SetLayerCollision(0, ApartLayer, false);
    const SwitchCase cases[] = {
        {"parent deactivated", [](const StillScene& s, bool on) { s.Parent->SetActive(on); }},
        {"grandparent deactivated", [](const StillScene& s, bool on) { s.Grandparent->SetActive(on); }},
        {"coin moved to a layer the zone's does not meet",
         [](const StillScene& s, bool on) { s.Coin->SetLayer(on ? 0 : ApartLayer); }},
        {"zone moved to a layer the coin's does not meet",
         [](const StillScene& s, bool on) { s.Zone->SetLayer(on ? 0 : ApartLayer); }},
    };
    for (const SwitchCase& c : cases) {
        SCOPED_TRACE(c.Name);
        World().ReplaceActiveScene(c.Name);
        StillScene scene{};
        scene.Zone = Zone();
        scene.Grandparent = Object("Grandparent", {0, 0, 0});
        scene.Parent = Object("Parent", {0, 0, 0}, scene.Grandparent);
        scene.Coin = Object("Coin", {0, 0, 0}, scene.Parent);
        scene.Coin->AddComponent<engine::SphereCollider>();
        EXPECT_EQ(StepAndTake(), Lines{"Zone.OnTriggerEnter(Coin)"});
        EXPECT_TRUE(StepAndTake().empty());
        c.Switch(scene, false);
        EXPECT_EQ(StepAndTake(), Lines{"Zone.OnTriggerExit(Coin)"});
        EXPECT_TRUE(StepAndTake().empty()) << "switched off stays off";
        c.Switch(scene, true);
        EXPECT_EQ(StepAndTake(), Lines{"Zone.OnTriggerEnter(Coin)"});
        c.Switch(scene, false);
        c.Switch(scene, true);
        EXPECT_TRUE(StepAndTake().empty()) << "off and on again between two steps keeps the contact";
    }
}

} // namespace
