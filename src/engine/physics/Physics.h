// The physics world of one engine: its colliders and bodies, gravity, the layer matrix, the
// fixed step (integration, swept contacts, push-out, contact events) and ray casts. The engine
// steps it after each FixedUpdate; components join it through their world, game code uses Get.
// A step reworks only the colliders that changed or moved since the last one; contacts between
// two unchanged colliders carry over, and the others are found through a tree of their bounds.
#pragma once

#include "engine/core/Handle.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/BoundsTree.h"
#include "engine/physics/Shape.h"

#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace engine {

class Collider;
class GameObject;
class Rigidbody;

struct RaycastHit {
    glm::vec3 Point{0.0f};
    glm::vec3 Normal{0.0f};
    float Distance = 0.0f;
    engine::Collider* Collider = nullptr;
};

class Physics {
public:
    static constexpr int LayerCount = 32;
    static constexpr std::uint32_t AllLayers = 0xffffffffu;

    Physics();
    ~Physics();
    Physics(const Physics&) = delete;
    Physics& operator=(const Physics&) = delete;

    // The physics world of the running engine, for game code.
    static Physics& Get();

    const glm::vec3& Gravity() const { return m_gravity; }
    void SetGravity(const glm::vec3& gravity) { m_gravity = gravity; }

    // Whether colliders on these two layers make contacts (all pairs do at first).
    void SetLayerCollision(int a, int b, bool collide);
    bool LayersCollide(int a, int b) const;

    // The nearest collider crossed by the ray within maxDistance whose layer is in the mask.
    bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                 std::uint32_t layerMask, RaycastHit& hit, bool hitTriggers = true) const;

    // For an object moved by a teleport (pools call it): its contacts end at the next step,
    // and that step does not sweep it from where it was.
    void ResetContacts(GameObject* object);

    // One fixed step: moves the dynamic bodies, finds the contacts, pushes dynamic bodies
    // out of the solid colliders they sink into and sends the contact events.
    void Step(float dt);

private:
    friend class Collider;
    friend class Rigidbody;

    enum class Event { TriggerEnter, TriggerExit, CollisionEnter };

    struct Entry {
        Collider* Self;
        Shape Now;
        glm::vec3 Moved;
        Bounds Swept;
        Rigidbody* Body;
        std::uint64_t Key;
        int Layer;
    };

    struct Contact {
        std::uint64_t KeyA;
        std::uint64_t KeyB;
        Handle<Collider> A;
        Handle<Collider> B;
        Handle<GameObject> ObjectA;
        Handle<GameObject> ObjectB;
        bool Trigger;
    };

    // Two entries in solid contact, at least one on a dynamic body.
    struct SolidPair {
        std::size_t A;
        std::size_t B;
    };

    struct Pending {
        Event What;
        Contact Pair;
    };

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    // Has the collider reworked at the next step.
    void Queue(Collider& collider);

    void MakeRoom();
    void Integrate(float dt);
    // Queues the colliders under a body newly marked for destruction (their objects tell of
    // activation and layer changes themselves). A collider marked for destruction is skipped
    // where it is met.
    void Poll();
    void Gather();
    void Update(Collider& collider);
    void Link(Collider& collider, const Bounds& fat);
    void Unlink(Collider& collider);
    void FindContacts();
    void PairWith(std::size_t index, Collider& other);
    // The entry of a collider for this step (one that did not change gets one when first met).
    std::size_t EntryOf(Collider& collider);
    bool Touches(const Entry& a, const Entry& b) const;
    void Resolve();
    // Whether it pushed either out (it may only have taken their closing speed).
    static bool Separate(Entry& a, Entry& b);
    static void RewindThrough(Entry& a, Entry& b);
    static void MoveBody(Rigidbody& body, Entry& entry, const glm::vec3& offset, const glm::vec3& change);
    void Compare();
    void Deliver();
    static void Send(Event what, const Handle<GameObject>& target, const Handle<Collider>& other);

    glm::vec3 m_gravity{0.0f, -9.81f, 0.0f};
    std::array<std::uint32_t, LayerCount> m_layerMatrix;
    std::vector<Collider*> m_colliders;
    std::vector<Rigidbody*> m_bodies;
    // Colliders to rework at the next step (null where one left), and those of this step.
    std::vector<Collider*> m_queue;
    std::vector<Collider*> m_batch;
    std::vector<Handle<Collider>> m_reset;
    BoundsTree m_tree;
    std::uint64_t m_step = 0;
    std::vector<Entry> m_entries;
    std::vector<Contact> m_contacts;
    std::vector<Contact> m_found;
    std::vector<SolidPair> m_solid;
    std::vector<Pending> m_pending;
};

} // namespace engine
