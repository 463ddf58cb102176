// The physics world through a headless engine: trigger and collision events and their
// pairing, swept contacts of fast movers, time scale 0, layers, gravity and spin, ray casts.
#include "engine/physics/Physics.h"

#include "engine/EngineFixture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "support/Allocations.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using enginetest::EngineTest;

// Notes "Name.OnTriggerEnter(Other)" (or "(null)") in the shared journal and runs a hook.
class ContactRecorder : public engine::Behaviour {
public:
    void OnTriggerEnter(engine::Collider* other) override { Note("OnTriggerEnter", other); }
    void OnTriggerExit(engine::Collider* other) override { Note("OnTriggerExit", other); }
    void OnCollisionEnter(engine::Collider* other) override { Note("OnCollisionEnter", other); }

    // Runs inside the contact callback with its bare name, such as OnTriggerEnter, so a test can
    // change the world while contacts are still being delivered.
    std::function<void(ContactRecorder&, const std::string&)> Hook;

private:
    // The line is written before the hook runs, so it is kept even when the hook deactivates this
    // object. A null other is noted as "null" and not followed.
    void Note(const std::string& what, engine::Collider* other) {
        enginetest::Journal().push_back(GetGameObject()->Name() + "." + what + "(" +
                                        (other ? other->GetGameObject()->Name() : "null") + ")");
        if (Hook) {
            Hook(*this, what);
        }
    }
};

// Matches whole lines, which lets a test demand exactly one of each without fixing which object
// hears first.
long Count(const std::vector<std::string>& lines, const std::string& line) {
    return std::count(lines.begin(), lines.end(), line);
}

class PhysicsTest : public EngineTest {
protected:
    engine::GameObject* Object(const std::string& name, const glm::vec3& position) {
        engine::GameObject* object = World().CreateGameObject(name);
        object->GetTransform().SetPosition(position);
        return object;
    }
};

// The two endings in enter happen in a hook while the enter event is being delivered; the others
// are applied between steps.
enum class Ending { MoveApart, SelfDeactivateInEnter, OtherDeactivatesInEnter, DisableCollider, Destroy };

struct EndingCase {
    const char* Name;
    Ending How;
};

// Each object must hear one enter and one exit however the contact ends. That holds even when the
// first callback deactivates the runner: the other side still gets its enter, and the inactive or
// destroyed runner still gets its own exit.
TEST_F(PhysicsTest, PhysicsTriggerEnterAndExitFireOnceOnBothObjects) {
    const EndingCase cases[] = {
        {"moved apart", Ending::MoveApart},
        {"self deactivates in enter", Ending::SelfDeactivateInEnter},
        {"other deactivated in enter", Ending::OtherDeactivatesInEnter},
        {"collider disabled", Ending::DisableCollider},
        {"destroyed", Ending::Destroy},
    };
    for (const EndingCase& c : cases) {
        SCOPED_TRACE(c.Name);
        World().ReplaceActiveScene(c.Name);
        engine::GameObject* zone = Object("Zone", {0, 0, 0});
        zone->AddComponent<engine::BoxCollider>()->SetTrigger(true);
        auto* zoneRecorder = zone->AddComponent<ContactRecorder>();
        engine::GameObject* runner = Object("Runner", {0, 0, 0.5f});
        engine::SphereCollider* body = runner->AddComponent<engine::SphereCollider>();
        auto* runnerRecorder = runner->AddComponent<ContactRecorder>();
        if (c.How == Ending::SelfDeactivateInEnter) {
            runnerRecorder->Hook = [](ContactRecorder& r, const std::string& what) {
                if (what == "OnTriggerEnter") {
                    r.GetGameObject()->SetActive(false);
                }
            };
        }
        if (c.How == Ending::OtherDeactivatesInEnter) {
            zoneRecorder->Hook = [runner](ContactRecorder&, const std::string& what) {
                if (what == "OnTriggerEnter") {
                    runner->SetActive(false);
                }
            };
        }
        // Drops whatever replacing the scene or building this case wrote, so the counts below
        // belong to this case alone.
        enginetest::TakeJournal();
        Step();
        std::vector<std::string> lines = enginetest::TakeJournal();
        EXPECT_EQ(Count(lines, "Zone.OnTriggerEnter(Runner)"), 1);
        EXPECT_EQ(Count(lines, "Runner.OnTriggerEnter(Zone)"), 1);
        switch (c.How) {
        case Ending::MoveApart:
            runner->GetTransform().SetPosition({0, 10, 0});
            break;
        case Ending::DisableCollider:
            body->SetEnabled(false);
            break;
        case Ending::Destroy:
            World().Destroy(runner);
            break;
        // The deactivating endings have already done their work in the hook.
        default:
            break;
        }
        // Several frames give a repeated exit or a second enter time to show; the size check below
        // then allows nothing but the two exits.
        Step(4);
        lines = enginetest::TakeJournal();
        EXPECT_EQ(Count(lines, "Zone.OnTriggerExit(Runner)"), 1);
        EXPECT_EQ(Count(lines, "Runner.OnTriggerExit(Zone)"), 1);
        EXPECT_EQ(lines.size(), 2u);
    }
}

// In the destroyed case above, the exit still names the runner. Here the runner is freed while no
// physics step runs, so by the time the zone hears of the exit there is no collider to pass and it
// gets null.
TEST_F(PhysicsTest, PhysicsDestroyedOtherEndsWithNullCollider) {
    engine::GameObject* zone = Object("Zone", {0, 0, 0});
    zone->AddComponent<engine::BoxCollider>()->SetTrigger(true);
    zone->AddComponent<ContactRecorder>();
    engine::GameObject* runner = Object("Runner", {0, 0, 0});
    runner->AddComponent<engine::SphereCollider>();
    Step();
    World().Destroy(runner);
    // Removes the enter line, leaving only the exit to be compared.
    enginetest::TakeJournal();
    Engine().GetTime().SetScale(0.0f);
    Step(); // frees the runner without a physics step
    Engine().GetTime().SetScale(1.0f);
    // The second frame would reveal an exit told twice.
    Step(2);
    EXPECT_EQ(enginetest::TakeJournal(), std::vector<std::string>{"Zone.OnTriggerExit(null)"});
}

enum class Shape { Sphere, Capsule, Box };
// Velocity leaves the motion to the physics step. KinematicTransform moves the object by its
// transform before each frame. Teleported does the same but then resets the object's contacts, so
// the path between the two places must not count.
enum class Mover { Velocity, KinematicTransform, Teleported };

// SolidWall false makes the wall a trigger. Expected is the one line the wall must note, or null
// when nothing at all may be noted.
struct TunnelCase {
    const char* Name;
    Shape Kind;
    Mover How;
    bool SolidWall;
    const char* Expected;
};

// A dynamic body stopped by a solid wall stays on its near side; everything else goes on.
bool StopsAtTheWall(const TunnelCase& c) {
    return c.SolidWall && c.How == Mover::Velocity;
}

// At 120 units a second the runner covers 2 units a frame. From z = -5.05 its centre lands at
// -3.05, -1.05 and 0.95, so with a half-size of 0.3 it never overlaps the 0.1 thick wall at the
// end of a frame. Only a contact swept along the path can find the wall.
TEST_F(PhysicsTest, PhysicsFastMoversDoNotPassThroughThinWalls) {
    const TunnelCase cases[] = {
        {"sphere by velocity", Shape::Sphere, Mover::Velocity, false, "Wall.OnTriggerEnter(Runner)"},
        {"capsule by velocity", Shape::Capsule, Mover::Velocity, false, "Wall.OnTriggerEnter(Runner)"},
        {"box by velocity", Shape::Box, Mover::Velocity, false, "Wall.OnTriggerEnter(Runner)"},
        {"sphere moved by its transform", Shape::Sphere, Mover::KinematicTransform, false,
         "Wall.OnTriggerEnter(Runner)"},
        {"box moved by its transform", Shape::Box, Mover::KinematicTransform, false,
         "Wall.OnTriggerEnter(Runner)"},
        {"sphere into a solid wall", Shape::Sphere, Mover::Velocity, true, "Wall.OnCollisionEnter(Runner)"},
        {"box into a solid wall", Shape::Box, Mover::Velocity, true, "Wall.OnCollisionEnter(Runner)"},
        {"kinematic sphere through a solid wall", Shape::Sphere, Mover::KinematicTransform, true,
         "Wall.OnCollisionEnter(Runner)"},
        {"teleported across", Shape::Sphere, Mover::Teleported, false, nullptr},
    };
    constexpr float Speed = 120.0f;
    for (const TunnelCase& c : cases) {
        SCOPED_TRACE(c.Name);
        World().ReplaceActiveScene(c.Name);
        engine::GameObject* wall = Object("Wall", {0, 0, 0});
        auto* box = wall->AddComponent<engine::BoxCollider>();
        box->SetSize({4, 4, 0.1f});
        box->SetTrigger(!c.SolidWall);
        wall->AddComponent<ContactRecorder>();
        engine::GameObject* runner = Object("Runner", {0, 0, -5.05f});
        switch (c.Kind) {
        case Shape::Sphere:
            runner->AddComponent<engine::SphereCollider>()->SetRadius(0.3f);
            break;
        case Shape::Capsule:
            runner->AddComponent<engine::CapsuleCollider>()->SetRadius(0.3f);
            break;
        case Shape::Box:
            runner->AddComponent<engine::BoxCollider>()->SetSize(glm::vec3(0.6f));
            break;
        }
        auto* rigidbody = runner->AddComponent<engine::Rigidbody>();
        rigidbody->SetUseGravity(false);
        // Both transform movers are kinematic, so nothing but the test moves them, and a solid
        // wall does not hold them back.
        rigidbody->SetKinematic(c.How != Mover::Velocity);
        if (c.How == Mover::Velocity) {
            rigidbody->SetVelocity({0, 0, Speed});
        }
        enginetest::TakeJournal();
        for (int frame = 0; frame < 6; ++frame) {
            if (c.How != Mover::Velocity) {
                runner->GetTransform().Translate({0, 0, Speed / 60.0f});
            }
            // The reset has to come after the move and before the step; it is what makes this a
            // placing and not a sweep through the wall.
            if (c.How == Mover::Teleported) {
                Engine().GetPhysics().ResetContacts(runner);
            }
            Step();
        }
        const std::vector<std::string> lines = enginetest::TakeJournal();
        if (StopsAtTheWall(c)) {
            // The wall's near face is at z = -0.05 and the runner reaches 0.3 ahead of its centre,
            // so it should stop close to -0.35. The two bounds allow 0.05 either way.
            EXPECT_LT(runner->GetTransform().Position().z, -0.3f) << "held back on the near side";
            EXPECT_GT(runner->GetTransform().Position().z, -0.4f) << "where it met the wall";
            EXPECT_NEAR(rigidbody->Velocity().z, 0.0f, 1e-3f);
        } else {
            // Six frames of 2 units carry an unstopped runner from -5.05 to about 6.95, well
            // beyond the wall.
            EXPECT_GT(runner->GetTransform().Position().z, 1.0f);
        }
        if (c.Expected) {
            // Exactly one: crossing a wall in a single frame must not be told twice, nor be lost
            // for a kinematic body passing through a solid wall.
            EXPECT_EQ(Count(lines, c.Expected), 1);
        } else {
            EXPECT_TRUE(lines.empty());
        }
    }
}

// A pooled object put back on the course far from where it was hidden is placed, not moved:
// it neither trips the trigger between the two spots nor pairs with what lies along the way.
TEST_F(PhysicsTest, PhysicsAFarPlacingSweepsNothing) {
    engine::GameObject* gate = Object("Gate", {0, 0, 0});
    auto* box = gate->AddComponent<engine::BoxCollider>();
    box->SetSize({4, 4, 0.1f});
    box->SetTrigger(true);
    gate->AddComponent<ContactRecorder>();
    engine::GameObject* runner = Object("Runner", {0, 0, -30});
    runner->AddComponent<engine::SphereCollider>()->SetRadius(1.0f);
    runner->AddComponent<engine::Rigidbody>()->SetKinematic(true);
    // One frame with the runner at z = -30 gives the physics world a place to measure the next
    // move from.
    Step();
    enginetest::TakeJournal();
    // A jump of 60 units in one frame, against the 2 units a frame that are swept in the test
    // above. ResetContacts is not called here, so the move itself has to be taken as a placing.
    runner->GetTransform().SetPosition({0, 0, 30});
    Step(3);
    EXPECT_TRUE(enginetest::TakeJournal().empty());
}

// Zone and faller overlap from the start, yet ten frames at scale 0 may neither report the contact
// nor let gravity move the faller. The height is compared exactly because no step may have touched
// it.
TEST_F(PhysicsTest, PhysicsNoStepsAtTimeScaleZero) {
    engine::GameObject* zone = Object("Zone", {0, 0, 0});
    zone->AddComponent<engine::BoxCollider>()->SetTrigger(true);
    zone->AddComponent<ContactRecorder>();
    engine::GameObject* faller = Object("Faller", {0, 0, 0});
    faller->AddComponent<engine::SphereCollider>();
    faller->AddComponent<engine::Rigidbody>();
    Engine().GetTime().SetScale(0.0f);
    Step(10);
    EXPECT_TRUE(enginetest::TakeJournal().empty());
    EXPECT_EQ(faller->GetTransform().Position().y, 0.0f);
    Engine().GetTime().SetScale(1.0f);
    // The first frame at normal scale reports the overlap that was there all along.
    Step();
    EXPECT_EQ(enginetest::TakeJournal(), std::vector<std::string>{"Zone.OnTriggerEnter(Faller)"});
}

struct LayerCase {
    int ZoneLayer;
    int RunnerLayer;
    bool Collide; // what the matrix says of (2, 5)
    bool Expected;
};

// The setting for (2, 5) must hold in both directions, hence the row with 5 and 2 swapped, and
// must leave pairs such as (2, 2) and (0, 0) alone. Layer 37, which is 5 modulo 32, must not meet
// layer 2 while 2 and 5 are kept apart.
TEST_F(PhysicsTest, PhysicsLayerMatrixExcludesContacts) {
    const LayerCase cases[] = {
        {2, 5, true, true},  {2, 5, false, false}, {5, 2, false, false},
        {2, 2, false, true}, {0, 0, false, true},  {2, 37, false, false},
    };
    for (const LayerCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.ZoneLayer << " with " << c.RunnerLayer << " collide " << c.Collide);
        World().ReplaceActiveScene("layers");
        // Set again for each row, so no row depends on what the row before left in the matrix.
        Engine().GetPhysics().SetLayerCollision(2, 5, c.Collide);
        engine::GameObject* zone = Object("Zone", {0, 0, 0});
        zone->SetLayer(c.ZoneLayer);
        zone->AddComponent<engine::BoxCollider>()->SetTrigger(true);
        zone->AddComponent<ContactRecorder>();
        engine::GameObject* runner = Object("Runner", {0, 0, 0});
        runner->SetLayer(c.RunnerLayer);
        runner->AddComponent<engine::SphereCollider>();
        enginetest::TakeJournal();
        Step();
        // Rows that must not meet are counted too: the expected number is then 0, not merely left
        // unchecked.
        EXPECT_EQ(Count(enginetest::TakeJournal(), "Zone.OnTriggerEnter(Runner)"), c.Expected ? 1 : 0);
    }
}

struct BodyCase {
    const char* Name;
    bool Kinematic;
    bool Gravity;
    // A mask of the engine's Freeze flags; a frozen axis must ignore gravity and a frozen rotation
    // the off-centre push.
    std::uint32_t Constraints;
    glm::vec3 ForceOffset; // where a push along +z is applied, from the body's position
    float ExpectedY;
    bool ExpectSpin;
};

// Sixty frames make one second. Falling from rest at 9.8 covers half of 9.8, so the first body
// should be near y = -4.9; the tolerance of 0.15 leaves room for integrating in steps.
TEST_F(PhysicsTest, PhysicsBodiesFallAndSpin) {
    const BodyCase cases[] = {
        {"falls", false, true, engine::FreezeNone, {0, 0, 0}, -4.9f, false},
        {"kinematic stays", true, true, engine::FreezeNone, {0, 0, 0}, 0.0f, false},
        {"no gravity", false, false, engine::FreezeNone, {0, 0, 0}, 0.0f, false},
        {"frozen y", false, true, engine::FreezePositionY, {0, 0, 0}, 0.0f, false},
        {"pushed off centre spins", false, false, engine::FreezeNone, {1, 0, 0}, 0.0f, true},
        {"frozen rotation", false, false, engine::FreezeRotation, {1, 0, 0}, 0.0f, false},
    };
    for (const BodyCase& c : cases) {
        SCOPED_TRACE(c.Name);
        World().ReplaceActiveScene(c.Name);
        engine::GameObject* object = Object("Body", {0, 0, 0});
        object->AddComponent<engine::BoxCollider>();
        auto* body = object->AddComponent<engine::Rigidbody>();
        body->SetKinematic(c.Kinematic);
        body->SetUseGravity(c.Gravity);
        body->SetConstraints(c.Constraints);
        // Applied once before the first step, not in each frame. The body is at the origin, so the
        // offset serves directly as the world point of the push.
        body->AddForceAtPosition({0, 0, 10}, c.ForceOffset);
        Step(60);
        EXPECT_NEAR(object->GetTransform().Position().y, c.ExpectedY, 0.15f);
        const float spin = glm::length(body->AngularVelocity());
        if (c.ExpectSpin) {
            // The turning effect is offset times force: (1, 0, 0) x (0, 0, 10) = (0, -10, 0), so
            // the spin must be negative about y. The forward check below makes sure the object
            // itself has turned and not only its velocity.
            EXPECT_LT(body->AngularVelocity().y, -0.5f);
            EXPECT_GT(glm::length(object->GetTransform().Forward() - glm::vec3(0, 0, 1)), 0.1f);
        } else {
            // Exactly zero: a push through the centre, or one on a body that cannot turn, must add
            // no spin at all.
            EXPECT_EQ(spin, 0.0f);
        }
    }
}

struct RayCase {
    const char* Name;
    // Changes the near object after both colliders exist and before the ray is cast.
    std::function<void(engine::GameObject* near)> Setup;
    // One bit for each layer the ray may hit; ~(1u << 3) leaves out layer 3 alone.
    std::uint32_t Mask;
    bool HitTriggers;
    float MaxDistance;
    const char* Expected; // null: no hit
    float Distance;
};

// The near box is centred at z = 5 and is 0.5 deep on each side, so the ray enters it at 4.5. The
// far sphere of radius 0.5 at z = 10 is met at 9.5. With a maximum of 4 the ray ends before
// either.
TEST_F(PhysicsTest, PhysicsRaycastFindsTheNearestLiveCollider) {
    const RayCase cases[] = {
        {"nearest of two", [](engine::GameObject*) {}, engine::Physics::AllLayers, true, 100, "Near", 4.5f},
        {"near disabled",
         [](engine::GameObject* n) { n->GetComponent<engine::Collider>()->SetEnabled(false); },
         engine::Physics::AllLayers, true, 100, "Far", 9.5f},
        {"near inactive", [](engine::GameObject* n) { n->SetActive(false); }, engine::Physics::AllLayers,
         true, 100, "Far", 9.5f},
        {"near masked out", [](engine::GameObject* n) { n->SetLayer(3); }, ~(1u << 3), true, 100, "Far",
         9.5f},
        {"trigger skipped",
         [](engine::GameObject* n) { n->GetComponent<engine::Collider>()->SetTrigger(true); },
         engine::Physics::AllLayers, false, 100, "Far", 9.5f},
        {"trigger hit", [](engine::GameObject* n) { n->GetComponent<engine::Collider>()->SetTrigger(true); },
         engine::Physics::AllLayers, true, 100, "Near", 4.5f},
        {"too short", [](engine::GameObject*) {}, engine::Physics::AllLayers, true, 4, nullptr, 0},
    };
    for (const RayCase& c : cases) {
        SCOPED_TRACE(c.Name);
        World().ReplaceActiveScene(c.Name);
        // The far object is made first, so returning the first collider in creation order would
        // give the wrong answer.
        Object("Far", {0, 0, 10})->AddComponent<engine::SphereCollider>();
        engine::GameObject* near = Object("Near", {0, 0, 5});
        near->AddComponent<engine::BoxCollider>();
        // No frame runs between this and the cast, so the ray must see the changed collider, layer
        // or activity at once.
        c.Setup(near);
        engine::RaycastHit hit;
        // The direction has length 2 on purpose: distances must still come out in world units, 4.5
        // and not 2.25.
        const bool found =
            Engine().GetPhysics().Raycast({0, 0, 0}, {0, 0, 2}, c.MaxDistance, c.Mask, hit, c.HitTriggers);
        ASSERT_EQ(found, c.Expected != nullptr);
        if (found) {
            EXPECT_EQ(hit.Collider->GetGameObject()->Name(), c.Expected);
            EXPECT_NEAR(hit.Distance, c.Distance, 1e-4f);
            // The ray starts at the origin and runs along z, so the hit point's z equals the
            // distance. The normal points back towards the start.
            EXPECT_NEAR(hit.Point.z, c.Distance, 1e-4f);
            EXPECT_NEAR(hit.Normal.z, -1.0f, 1e-4f);
        }
    }
}

// Closest is the point on the shape nearest to Query, and BoundsSize is the size of the box around
// it; both are in world space, after scaling and turning.
struct ShapeCase {
    const char* Name;
    std::function<engine::Collider*(engine::GameObject*)> Make;
    glm::vec3 Query;
    glm::vec3 Closest;
    glm::vec3 BoundsSize;
};

// The centre (0.5, 0, 0) is doubled by the scale and turned onto world y, so each shape is centred
// at (0, 11, 0). The box of (2, 1, 1) becomes 4 tall and 2 wide, spanning y from 9 to 13 and x
// from -1 to 1; the query (5, 14, 0) is therefore nearest to the corner (1, 13, 0).
TEST_F(PhysicsTest, PhysicsCollidersFollowTheirTransform) {
    const ShapeCase cases[] = {
        {"box",
         [](engine::GameObject* o) {
             auto* box = o->AddComponent<engine::BoxCollider>();
             box->SetSize({2, 1, 1});
             return box;
         },
         {5, 14, 0},
         {1, 13, 0},
         {2, 4, 2}},
        {"sphere",
         [](engine::GameObject* o) { return o->AddComponent<engine::SphereCollider>(); },
         {5, 11, 0},
         {1, 11, 0},
         {2, 2, 2}},
        {"capsule along x",
         [](engine::GameObject* o) {
             auto* capsule = o->AddComponent<engine::CapsuleCollider>();
             // Axis 0 lays the capsule along its local x, which the turn below stands upright.
             // Left on its default axis it would lie across and fail the expected size of (2, 4,
             // 2).
             capsule->SetAxis(0);
             return capsule;
         },
         {0, 15, 0},
         {0, 13, 0},
         {2, 4, 2}},
    };
    for (const ShapeCase& c : cases) {
        SCOPED_TRACE(c.Name);
        World().ReplaceActiveScene(c.Name);
        engine::GameObject* object = Object("Shape", {0, 10, 0});
        object->GetTransform().SetLocalScale({2, 2, 2});
        object->GetTransform().SetEulerAngles({0, 0, 90}); // local x now points along world y
        engine::Collider* collider = c.Make(object);
        collider->SetCenter({0.5f, 0, 0});
        // No step has run since the transform was set, so the collider has to work from the
        // transform as it is now.
        const glm::vec3 closest = collider->ClosestPoint(c.Query);
        EXPECT_NEAR(glm::length(closest - c.Closest), 0.0f, 1e-4f) << closest.x << " " << closest.y;
        EXPECT_NEAR(glm::length(collider->GetBounds().Size() - c.BoundsSize), 0.0f, 1e-4f);
        // A point within the shape is its own closest point and must come back unchanged, not be
        // pushed out to the surface.
        const glm::vec3 inside = collider->GetBounds().Center();
        EXPECT_NEAR(glm::length(collider->ClosestPoint(inside) - inside), 0.0f, 1e-4f);
    }
}

} // namespace

struct RestCase {
    const char* Name;
    Shape Kind;
    float DropHeight;
    float RestY; // the centre's height when it lies on the floor, whose top is y = 0
};

// RestY is half the shape's height: 0.5 for the unit box and the sphere, 1.0 for the standing
// capsule. The high drop checks that a faster landing ends at the same height.
TEST_F(PhysicsTest, PhysicsDroppedBodiesComeToRestOnTheFloor) {
    const RestCase cases[] = {
        {"box", Shape::Box, 3.0f, 0.5f},
        {"sphere", Shape::Sphere, 3.0f, 0.5f},
        {"standing capsule", Shape::Capsule, 3.0f, 1.0f},
        {"box from high up", Shape::Box, 12.0f, 0.5f},
    };
    for (const RestCase& c : cases) {
        SCOPED_TRACE(c.Name);
        World().ReplaceActiveScene(c.Name);
        // The floor is 1 thick and centred at -0.5, which puts its top at y = 0.
        engine::GameObject* floor = Object("Floor", {0, -0.5f, 0});
        floor->AddComponent<engine::BoxCollider>()->SetSize({20, 1, 20});
        floor->AddComponent<ContactRecorder>();
        engine::GameObject* body = Object("Body", {0, c.DropHeight, 0});
        switch (c.Kind) {
        case Shape::Sphere:
            body->AddComponent<engine::SphereCollider>();
            break;
        case Shape::Capsule:
            body->AddComponent<engine::CapsuleCollider>();
            break;
        case Shape::Box:
            body->AddComponent<engine::BoxCollider>();
            break;
        }
        auto* rigidbody = body->AddComponent<engine::Rigidbody>();
        enginetest::TakeJournal();
        // Two and a half seconds cover even the high drop, which takes about 1.5 seconds to fall
        // 11.5 units.
        Step(150);
        EXPECT_NEAR(body->GetTransform().Position().y, c.RestY, 0.01f);
        // Two more seconds would expose a body that slowly sinks in or creeps sideways.
        Step(120);
        EXPECT_NEAR(body->GetTransform().Position().y, c.RestY, 0.01f) << "it stays on top";
        EXPECT_NEAR(body->GetTransform().Position().x, 0.0f, 1e-4f);
        // Gravity adds about 9.8 / 60 = 0.16 in a step, so a resting body may show that much speed
        // but no more than 0.2.
        EXPECT_LT(std::abs(rigidbody->Velocity().y), 0.2f);
        EXPECT_EQ(floor->GetTransform().Position(), glm::vec3(0, -0.5f, 0));
        // One enter in 270 frames: a contact that broke and formed again while the body settles
        // would add lines.
        EXPECT_EQ(enginetest::TakeJournal(), std::vector<std::string>{"Floor.OnCollisionEnter(Body)"})
            << "a body at rest keeps its one contact";
    }
}

// Static has no rigidbody at all, Kinematic has one that contacts do not move, and Dynamic shares
// the separation.
enum class Other { Static, Kinematic, Dynamic };

struct PairCase {
    const char* Name;
    Other Kind;
    float OtherMass;
    std::uint32_t Constraints; // of the dynamic box
    float ExpectedX;           // where the dynamic box ends, pushed along -x
    float ExpectedOtherX;
};

// A dynamic box at x = 0 sinks 0.2 into a unit box at x = 0.8: one step parts them.
TEST_F(PhysicsTest, PhysicsOverlapsArePartedByInverseMass) {
    // The parts moved follow the inverse masses. With masses 1 and 3 these are 1 and 1/3, so the
    // box takes three quarters of the 0.2 overlap, 0.15, and the other 0.05, ending at 0.85.
    // Against a static or kinematic body the box takes all of it. With x frozen neither can move
    // and the overlap stays.
    const PairCase cases[] = {
        {"static other stays", Other::Static, 1, engine::FreezeNone, -0.2f, 0.8f},
        {"kinematic other stays", Other::Kinematic, 1, engine::FreezeNone, -0.2f, 0.8f},
        {"equal masses share", Other::Dynamic, 1, engine::FreezeNone, -0.1f, 0.9f},
        {"the heavier moves less", Other::Dynamic, 3, engine::FreezeNone, -0.15f, 0.85f},
        {"a frozen axis is kept", Other::Static, 1, engine::FreezePositionX, 0.0f, 0.8f},
    };
    for (const PairCase& c : cases) {
        SCOPED_TRACE(c.Name);
        World().ReplaceActiveScene(c.Name);
        engine::GameObject* box = Object("Box", {0, 0, 0});
        box->AddComponent<engine::BoxCollider>();
        auto* body = box->AddComponent<engine::Rigidbody>();
        body->SetUseGravity(false);
        body->SetConstraints(c.Constraints);
        // Moving towards the other box gives the step a closing speed to remove.
        body->SetVelocity({1, 0, 0});
        engine::GameObject* other = Object("Other", {0.8f, 0, 0});
        other->AddComponent<engine::BoxCollider>();
        engine::Rigidbody* otherBody = nullptr;
        if (c.Kind != Other::Static) {
            otherBody = other->AddComponent<engine::Rigidbody>();
            otherBody->SetUseGravity(false);
            otherBody->SetKinematic(c.Kind == Other::Kinematic);
            otherBody->SetMass(c.OtherMass);
        }
        // A step of zero length moves nothing by velocity, so all movement seen below comes from
        // parting the overlap.
        Engine().GetPhysics().Step(0.0f);
        EXPECT_NEAR(box->GetTransform().Position().x, c.ExpectedX, 0.002f);
        EXPECT_NEAR(other->GetTransform().Position().x, c.ExpectedOtherX, 0.002f);
        const float otherSpeed = otherBody ? otherBody->Velocity().x : 0.0f;
        // The other box may have been set moving too, so it is the difference that must not be
        // positive. This also holds for the frozen box, which keeps its place but not its speed.
        EXPECT_LE(body->Velocity().x - otherSpeed, 1e-5f) << "no closing speed is left";
        EXPECT_EQ(box->GetTransform().Position().y, 0.0f);
    }
}

// The facing sides start 1 unit apart and the pusher moves 0.05 a frame, so it reaches the crate
// after about 20 frames and pushes it for the rest.
TEST_F(PhysicsTest, PhysicsKinematicBodyPushesADynamicOne) {
    engine::GameObject* floor = Object("Floor", {0, -0.5f, 0});
    floor->AddComponent<engine::BoxCollider>()->SetSize({40, 1, 4});
    engine::GameObject* pusher = Object("Pusher", {-2, 0.5f, 0});
    pusher->AddComponent<engine::BoxCollider>();
    pusher->AddComponent<engine::Rigidbody>()->SetKinematic(true);
    engine::GameObject* crate = Object("Crate", {0, 0.5f, 0});
    crate->AddComponent<engine::BoxCollider>();
    crate->AddComponent<engine::Rigidbody>();
    for (int frame = 1; frame <= 120; ++frame) {
        // Computed from the frame number, not added up, so rounding does not build up and the end
        // is -2 + 0.05 * 120 = 4.
        pusher->GetTransform().SetPosition({-2.0f + 0.05f * static_cast<float>(frame), 0.5f, 0});
        Step();
    }
    EXPECT_NEAR(pusher->GetTransform().Position().x, 4.0f, 1e-4f) << "the pusher keeps its path";
    // Two half-widths of 0.5 put the crate 1 ahead of the pusher, at 5. The tolerance is little
    // more than one frame's move.
    EXPECT_NEAR(crate->GetTransform().Position().x, 5.0f, 0.06f) << "the crate is ahead of the pusher";
    EXPECT_NEAR(crate->GetTransform().Position().y, 0.5f, 0.01f);
}

// A contact callback may make colliders (a pool filling up mid-run): the contacts still
// to be told of that step are all told, each once.
TEST_F(PhysicsTest, PhysicsACallbackThatMakesManyCollidersLetsTheOtherContactsThrough) {
    engine::GameObject* zone = Object("Zone", {0, 0, 0});
    zone->AddComponent<engine::BoxCollider>()->SetSize({4, 1, 4});
    zone->GetComponent<engine::BoxCollider>()->SetTrigger(true);
    auto* recorder = zone->AddComponent<ContactRecorder>();
    // The flag lives in the lambda, so only the first of the zone's three enters makes the 300
    // boxes. Growing the collider lists that much during delivery would break code that kept
    // references into them across a callback.
    recorder->Hook = [this, made = false](ContactRecorder&, const std::string&) mutable {
        for (int i = 0; !made && i < 300; ++i) {
            // From x = 100 in steps of 3, the unit boxes touch neither the zone nor one another
            // and so add no contacts of their own.
            Object("Made", {100.0f + 3.0f * static_cast<float>(i), 0, 0})
                ->AddComponent<engine::BoxCollider>();
        }
        made = true;
    };
    for (const char* name : {"A", "B", "C"}) {
        engine::GameObject* runner = Object(name, {0, 0, 0});
        runner->AddComponent<engine::SphereCollider>();
        runner->AddComponent<ContactRecorder>();
    }
    enginetest::Journal().clear();
    // Stepping the physics directly keeps the journal to the contacts of this single step.
    Engine().GetPhysics().Step(1.0f / 60.0f);
    const std::vector<std::string> journal = enginetest::Journal();
    for (const std::string name : {"A", "B", "C"}) {
        EXPECT_EQ(Count(journal, "Zone.OnTriggerEnter(" + name + ")"), 1) << name;
        EXPECT_EQ(Count(journal, name + ".OnTriggerEnter(Zone)"), 1) << name;
    }
}

// A crowd meets for the first time in play: forty crates side by side drop onto the floor
// together, each touching the floor and its neighbours, and the steps grow no list.
TEST_F(PhysicsTest, PhysicsACrowdTouchingForTheFirstTimeAllocatesNothing) {
    Object("Floor", {0, -0.5f, 0})->AddComponent<engine::BoxCollider>()->SetSize({80, 1, 4});
    std::vector<engine::GameObject*> crates;
    for (int i = 0; i < 40; ++i) {
        // Unit boxes set 0.999 apart overlap their neighbours by 0.001, which is enough to touch.
        // They run from x = -20 to about 19, within the floor's 40 on each side.
        crates.push_back(Object("Crate", {static_cast<float>(i) * 0.999f - 20.0f, 2.0f, 0}));
        crates.back()->AddComponent<engine::BoxCollider>();
        crates.back()->AddComponent<engine::Rigidbody>();
    }
    engine::Physics& physics = Engine().GetPhysics();
    // The first step may allocate while it takes in the new bodies. The crates are still in the
    // air then, so their contacts with the floor fall in the measured steps.
    physics.Step(1.0f / 60.0f);
    // The crates fall 1.5 units in a little over half a second, about 33 steps, so the 90 measured
    // ones include the landing as well as the rest after it.
    EXPECT_EQ(AllocationsDuring([&] {
                  for (int i = 0; i < 90; ++i) {
                      physics.Step(1.0f / 60.0f);
                  }
              }),
              0);
    // Makes sure the crates really came down; without this, a crowd that never met the floor would
    // pass the count.
    for (const engine::GameObject* crate : crates) {
        EXPECT_NEAR(crate->GetTransform().Position().y, 0.5f, 0.05f) << "landed";
    }
}

TEST_F(PhysicsTest, PhysicsSteadyStepsWithRestingBodiesAllocateNothing) {
    Object("Floor", {0, -0.5f, 0})->AddComponent<engine::BoxCollider>()->SetSize({20, 1, 20});
    for (int i = 0; i < 10; ++i) {
        // The crates are 1.5 apart, so they do not touch one another, and start only 0.1 above
        // their resting height.
        engine::GameObject* crate = Object("Crate", {static_cast<float>(i) * 1.5f - 7.0f, 0.6f, 0});
        crate->AddComponent<engine::BoxCollider>();
        crate->AddComponent<engine::Rigidbody>();
    }
    engine::Physics& physics = Engine().GetPhysics();
    // Half a second lets the crates land and any lists reach their size, so that only steady steps
    // are measured.
    for (int i = 0; i < 30; ++i) {
        physics.Step(1.0f / 60.0f);
    }
    EXPECT_EQ(AllocationsDuring([&] {
                  for (int i = 0; i < 60; ++i) {
                      physics.Step(1.0f / 60.0f);
                  }
              }),
              0);
}
