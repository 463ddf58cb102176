#include "engine/physics/Physics.h"

#include "engine/Engine.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

namespace engine {

namespace {

// The neighbours a collider's list holds without growing, and a long collider's.
constexpr std::size_t NearReserve = 64;
constexpr std::size_t LongNearReserve = 512;
// The contacts a step keeps room for, per collider: a crowd of them touching this many
// others each meets for the first time without growing the step's lists.
constexpr std::size_t TouchReserve = 4;
// Metres across beyond which a collider is long.
constexpr float LongExtent = 8.0f;
// A move this long in one step is a placing (a pooled object put back on the course), not a
// move: nothing moves this fast, so it sweeps nothing on its way.
constexpr float PlacingDistance = 50.0f;

constexpr int MaxSweepSamples = 64;
// Passes over the solid contacts per step, so that a body pushed into a second one by the
// first is pushed out again (small stacks settle).
constexpr int SolverPasses = 4;
// Sinking this deep is left alone, so that a body at rest stays in its contact.
constexpr float Slop = 0.001f;
// How finely a body that went through a solid finds where it first touched it.
constexpr int RewindHalvings = 10;
// How far the broad phase's bounds reach beyond a collider's, so that small moves keep them.
constexpr float FatMargin = 0.2f;

std::uint64_t KeyOf(const Collider& collider) {
    return (static_cast<std::uint64_t>(collider.Slot()) << 32) | collider.Generation();
}

int LayerOf(const GameObject& object) {
    return object.Layer() & (Physics::LayerCount - 1);
}

// A body the step moves: not kinematic, on a live object.
bool IsDynamic(const Rigidbody* body) {
    if (!body || body->IsKinematic() || body->IsDestroyRequested()) {
        return false;
    }
    const GameObject* object = body->GetGameObject();
    return object->ActiveInHierarchy() && !object->IsDestroyRequested();
}

bool Before(const auto& a, const auto& b) {
    return a.KeyA != b.KeyA ? a.KeyA < b.KeyA : a.KeyB < b.KeyB;
}

bool Contains(const Bounds& outer, const Bounds& inner) {
    return glm::all(glm::lessThanEqual(outer.Min, inner.Min)) &&
           glm::all(glm::lessThanEqual(inner.Max, outer.Max));
}

// The swept bounds grown by the margin and stretched once more along the last move, so
// that a collider going on the same way keeps its place in the tree for a while.
Bounds Fattened(const Bounds& swept, const glm::vec3& moved) {
    Bounds fat{swept.Min - FatMargin, swept.Max + FatMargin};
    return {fat.Min + glm::min(moved, glm::vec3(0.0f)), fat.Max + glm::max(moved, glm::vec3(0.0f))};
}

} // namespace

Physics::Physics() {
    m_layerMatrix.fill(AllLayers);
}

Physics::~Physics() {
    for (Collider* collider : m_colliders) {
        collider->m_physics = nullptr;
    }
    for (Rigidbody* body : m_bodies) {
        body->m_physics = nullptr;
    }
}

Physics& Physics::Get() {
    return Engine::Current().GetPhysics();
}

void Physics::SetLayerCollision(int a, int b, bool collide) {
    a &= LayerCount - 1;
    b &= LayerCount - 1;
    if (collide) {
        m_layerMatrix[a] |= 1u << b;
        m_layerMatrix[b] |= 1u << a;
    } else {
        m_layerMatrix[a] &= ~(1u << b);
        m_layerMatrix[b] &= ~(1u << a);
    }
    for (Collider* collider : m_colliders) {
        Queue(*collider);
    }
}

bool Physics::LayersCollide(int a, int b) const {
    return (m_layerMatrix[a & (LayerCount - 1)] >> (b & (LayerCount - 1))) & 1u;
}

void Physics::Add(Collider& collider) {
    // Sized when it joins (pooled copies join at load), so that neither its first entry in
    // the tree nor meeting more neighbours later (a crowded stretch of course) allocates in
    // a frame. A long one is sized again at its first rework, once its shape is loaded.
    collider.m_near.reserve(NearReserve);
    collider.m_physics = this;
    collider.m_physicsIndex = m_colliders.size();
    m_colliders.push_back(&collider);
    m_tree.Reserve(m_colliders.size());
    Queue(collider);
}

void Physics::Remove(Collider& collider) {
    Collider* last = m_colliders.back();
    m_colliders[collider.m_physicsIndex] = last;
    last->m_physicsIndex = collider.m_physicsIndex;
    m_colliders.pop_back();
    if (collider.m_queued) {
        m_queue[collider.m_queueIndex] = nullptr;
        collider.m_queued = false;
    }
    Unlink(collider);
    collider.m_physics = nullptr;
}

// The colliders at and below a body that joins or leaves find their body again.
void Physics::Add(Rigidbody& body) {
    body.m_physics = this;
    body.m_physicsIndex = m_bodies.size();
    m_bodies.push_back(&body);
    body.GetTransform()->NotifyHierarchyChanged();
}

void Physics::Remove(Rigidbody& body) {
    Rigidbody* last = m_bodies.back();
    m_bodies[body.m_physicsIndex] = last;
    last->m_physicsIndex = body.m_physicsIndex;
    m_bodies.pop_back();
    body.m_physics = nullptr;
    body.GetTransform()->NotifyHierarchyChanged();
}

void Physics::Queue(Collider& collider) {
    if (!collider.m_queued) {
        collider.m_queued = true;
        collider.m_queueIndex = m_queue.size();
        m_queue.push_back(&collider);
    }
}

void Physics::ResetContacts(GameObject* object) {
    if (!object) {
        return;
    }
    for (Collider* collider : m_colliders) {
        if (collider->GetTransform()->IsChildOf(&object->GetTransform())) {
            collider->m_resetContacts = true;
            collider->m_hasPrevious = false;
            m_reset.emplace_back(collider);
            Queue(*collider);
        }
    }
}

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                      std::uint32_t layerMask, RaycastHit& hit, bool hitTriggers) const {
    const float length = glm::length(direction);
    if (length <= 0.0f || maxDistance < 0.0f) {
        return false;
    }
    const glm::vec3 unit = direction / length;
    bool found = false;
    for (Collider* collider : m_colliders) {
        if (!collider->IsLive() || (!hitTriggers && collider->IsTrigger()) ||
            !((layerMask >> LayerOf(*collider->GetGameObject())) & 1u)) {
            continue;
        }
        const float reach = found ? hit.Distance : maxDistance;
        if (const std::optional<ShapeHit> h = collider->WorldShape().Raycast(origin, unit, reach)) {
            hit = RaycastHit{origin + unit * h->Distance, h->Normal, h->Distance, collider};
            found = true;
        }
    }
    return found;
}

void Physics::Step(float dt) {
    MakeRoom();
    ++m_step;
    Integrate(dt);
    Poll();
    Gather();
    FindContacts();
    Resolve();
    Compare();
    Deliver();
}

// A step's entries and queue hold each collider once at most. Room is taken before the
// step, never while its lists are walked (a contact callback may make colliders).
void Physics::MakeRoom() {
    if (m_entries.capacity() >= m_colliders.size()) {
        return;
    }
    const std::size_t room = m_colliders.capacity();
    m_entries.reserve(room);
    m_queue.reserve(room);
    m_batch.reserve(room);
    for (auto* list : {&m_contacts, &m_found}) {
        list->reserve(room * TouchReserve);
    }
    m_solid.reserve(room * TouchReserve);
    m_pending.reserve(room * TouchReserve);
}

void Physics::Integrate(float dt) {
    for (Rigidbody* body : m_bodies) {
        const GameObject* object = body->GetGameObject();
        if (!body->m_isKinematic && !body->IsDestroyRequested() && object->ActiveInHierarchy() &&
            !object->IsDestroyRequested()) {
            body->Integrate(m_gravity, dt);
        }
    }
}

// A body marked for destruction no longer carries its colliders.
void Physics::Poll() {
    for (Rigidbody* body : m_bodies) {
        if (body->IsDestroyRequested() != body->m_destroySeen) {
            body->m_destroySeen = !body->m_destroySeen;
            body->GetTransform()->NotifyHierarchyChanged();
        }
    }
}

// Reworks the queued colliders: each one's shape now, how far it moved since the last step,
// and the bounds of that move. One that moved is reworked at the next step as well, when
// its move is over.
void Physics::Gather() {
    m_entries.clear();
    m_batch.swap(m_queue);
    m_queue.clear();
    for (Collider* collider : m_batch) {
        if (collider) {
            collider->m_queued = false;
            Update(*collider);
        }
    }
    m_batch.clear();
}

void Physics::Update(Collider& collider) {
    // Reading the shape reads the transform, which then tells of its next change.
    const Shape now = collider.WorldShape();
    // A long collider (a ground slab) meets many more neighbours than the others. Sized at
    // its first rework, which for a pooled copy is the step after the scene loads, or when
    // it grows long later (a hazard's approach trigger stretched).
    const Bounds bounds = now.GetBounds();
    const glm::vec3 extent = bounds.Size();
    if (std::max(extent.x, extent.z) > LongExtent && collider.m_near.capacity() < LongNearReserve) {
        collider.m_near.reserve(LongNearReserve);
    }
    collider.m_live = collider.IsLive();
    collider.m_layer = LayerOf(*collider.GetGameObject());
    if (!collider.m_live) {
        collider.m_hasPrevious = false;
        Unlink(collider);
        return;
    }
    const glm::vec3 center = now.Center();
    glm::vec3 moved = collider.m_hasPrevious ? center - collider.m_previousCenter : glm::vec3(0.0f);
    if (glm::length(moved) > PlacingDistance) {
        moved = glm::vec3(0.0f);
    }
    collider.m_previousCenter = center;
    collider.m_hasPrevious = true;
    collider.m_shape = now;
    collider.m_bounds = bounds;
    const Bounds swept = collider.m_bounds.Merged(collider.m_bounds.Translated(-moved));
    if (collider.m_proxy == BoundsTree::None || !Contains(m_tree.FatBounds(collider.m_proxy), swept)) {
        Link(collider, Fattened(swept, moved));
    }
    collider.m_activeStep = m_step;
    collider.m_entryStep = m_step;
    collider.m_entryIndex = m_entries.size();
    m_entries.push_back(
        Entry{&collider, now, moved, swept, collider.AttachedRigidbody(), KeyOf(collider), collider.m_layer});
    if (moved != glm::vec3(0.0f)) {
        Queue(collider);
    }
}

// Puts the collider in the tree with new fattened bounds, and pairs it with every collider
// whose fattened bounds meet them.
void Physics::Link(Collider& collider, const Bounds& fat) {
    Unlink(collider);
    collider.m_proxy = m_tree.Insert(fat, &collider);
    m_tree.Query(fat, [&](Collider* other) {
        if (other != &collider) {
            collider.m_near.push_back(other);
            other->m_near.push_back(&collider);
        }
    });
}

void Physics::Unlink(Collider& collider) {
    if (collider.m_proxy == BoundsTree::None) {
        return;
    }
    m_tree.Remove(collider.m_proxy);
    collider.m_proxy = BoundsTree::None;
    for (Collider* other : collider.m_near) {
        auto& near = other->m_near;
        const auto it = std::find(near.begin(), near.end(), &collider);
        *it = near.back();
        near.pop_back();
    }
    collider.m_near.clear();
}

std::size_t Physics::EntryOf(Collider& collider) {
    if (collider.m_entryStep != m_step) {
        collider.m_entryStep = m_step;
        collider.m_entryIndex = m_entries.size();
        m_entries.push_back(Entry{&collider, collider.m_shape, glm::vec3(0.0f), collider.m_bounds,
                                  collider.AttachedRigidbody(), KeyOf(collider), collider.m_layer});
    }
    return collider.m_entryIndex;
}

// Contacts of two colliders that did not change since the last step stay as they were;
// every collider reworked at this step tests those whose fattened bounds meet its own.
void Physics::FindContacts() {
    m_found.clear();
    m_solid.clear();
    for (const Contact& old : m_contacts) {
        const Collider* a = old.A.Get();
        const Collider* b = old.B.Get();
        if (a && b && a->m_activeStep != m_step && b->m_activeStep != m_step && a->m_live && b->m_live &&
            !a->IsDestroyRequested() && !b->IsDestroyRequested() && LayersCollide(a->m_layer, b->m_layer)) {
            m_found.push_back(old);
        }
    }
    const std::size_t reworked = m_entries.size();
    for (std::size_t i = 0; i < reworked; ++i) {
        for (Collider* other : m_entries[i].Self->m_near) {
            PairWith(i, *other);
        }
    }
    // The push-out goes through the pairs in an order that does not hang on the tree's shape.
    std::sort(m_solid.begin(), m_solid.end(), [this](const SolidPair& x, const SolidPair& y) {
        const std::uint64_t xa = std::min(m_entries[x.A].Key, m_entries[x.B].Key);
        const std::uint64_t ya = std::min(m_entries[y.A].Key, m_entries[y.B].Key);
        if (xa != ya) {
            return xa < ya;
        }
        return std::max(m_entries[x.A].Key, m_entries[x.B].Key) <
               std::max(m_entries[y.A].Key, m_entries[y.B].Key);
    });
}

// Tests the entry against a collider met in the tree; a pair of two reworked colliders is
// tested once, from the earlier entry.
void Physics::PairWith(std::size_t index, Collider& other) {
    const Entry& a = m_entries[index];
    if (&other == a.Self || other.IsDestroyRequested()) {
        return;
    }
    const bool reworked = other.m_activeStep == m_step;
    if (reworked && other.m_entryIndex < index) {
        return;
    }
    const Bounds& otherSwept = reworked ? m_entries[other.m_entryIndex].Swept : other.m_bounds;
    Rigidbody* otherBody = other.AttachedRigidbody();
    if (!a.Swept.Intersects(otherSwept) || a.Self->GetGameObject() == other.GetGameObject() ||
        (a.Body && a.Body == otherBody) || !LayersCollide(a.Layer, other.m_layer)) {
        return;
    }
    const bool trigger = a.Self->IsTrigger() || other.IsTrigger();
    if (!trigger && !a.Body && !otherBody) {
        return;
    }
    const std::size_t j = EntryOf(other);
    const Entry& first = m_entries[index];
    const Entry& second = m_entries[j];
    if (!Touches(first, second)) {
        return;
    }
    const bool ordered = first.Key < second.Key;
    const Entry& low = ordered ? first : second;
    const Entry& high = ordered ? second : first;
    m_found.push_back(Contact{low.Key, high.Key, low.Self, high.Self, low.Self->GetGameObject(),
                              high.Self->GetGameObject(), trigger});
    if (!trigger && (IsDynamic(first.Body) || IsDynamic(second.Body))) {
        m_solid.push_back(SolidPair{index, j});
    }
}

// Whether the two shapes met on the way from where they were at the last step to where
// they are: a moving sphere sweeps a capsule; other shapes are sampled along the move no
// further apart than half the thicker shape.
bool Physics::Touches(const Entry& a, const Entry& b) const {
    const glm::vec3 relative = a.Moved - b.Moved;
    const float distance = glm::length(relative);
    if (distance <= 1e-6f) {
        return Overlaps(a.Now, b.Now);
    }
    if (a.Now.IsSphere()) {
        return Overlaps(Shape::Capsule(a.Now.A - relative, a.Now.A, a.Now.Radius), b.Now);
    }
    if (b.Now.IsSphere()) {
        return Overlaps(Shape::Capsule(b.Now.A + relative, b.Now.A, b.Now.Radius), a.Now);
    }
    const float spacing = std::max(0.5f * std::max(a.Now.Thickness(), b.Now.Thickness()), 1e-3f);
    const int samples = std::clamp(static_cast<int>(std::ceil(distance / spacing)), 1, MaxSweepSamples);
    // A sample whose bounds miss the other's bounds cannot touch it. The other's bounds are
    // grown by more than the rounding of a move, so that no touch is lost to it.
    const Bounds reach = a.Now.GetBounds();
    const Bounds target = b.Now.GetBounds();
    const glm::vec3 far = glm::max(glm::abs(target.Min), glm::abs(target.Max));
    const float slack = 1e-4f + 1e-5f * (std::max({far.x, far.y, far.z}) + distance);
    const Bounds grown{target.Min - slack, target.Max + slack};
    for (int k = 0; k <= samples; ++k) {
        const float behind = 1.0f - static_cast<float>(k) / static_cast<float>(samples);
        const glm::vec3 offset = -relative * behind;
        if (reach.Translated(offset).Intersects(grown) && Overlaps(a.Now.Translated(offset), b.Now)) {
            return true;
        }
    }
    return false;
}

void Physics::Resolve() {
    for (const SolidPair& pair : m_solid) {
        RewindThrough(m_entries[pair.A], m_entries[pair.B]);
    }
    bool moved = true;
    for (int pass = 0; pass < SolverPasses && moved; ++pass) {
        moved = false;
        for (const SolidPair& pair : m_solid) {
            moved = Separate(m_entries[pair.A], m_entries[pair.B]) || moved;
        }
    }
}

// Pushes the dynamic side (or both, shared by inverse mass) out of the other along the
// shortest way and takes away the speed at which they close; nothing bounces. Frozen
// axes keep their place. The entries follow so that later passes see the new places.
bool Physics::Separate(Entry& a, Entry& b) {
    const std::optional<Penetration> p = Penetrate(a.Now, b.Now);
    if (!p) {
        return false;
    }
    Rigidbody* bodyA = IsDynamic(a.Body) ? a.Body : nullptr;
    Rigidbody* bodyB = IsDynamic(b.Body) ? b.Body : nullptr;
    const float weightA = bodyA ? 1.0f / bodyA->m_mass : 0.0f;
    const float weightB = bodyB ? 1.0f / bodyB->m_mass : 0.0f;
    const float total = weightA + weightB;
    if (total <= 0.0f) {
        return false;
    }
    // A sink within the slop stays, so that a resting body keeps its contact; its closing
    // speed goes all the same.
    const bool sunk = p->Depth > Slop;
    const glm::vec3 push = sunk ? p->Normal * ((p->Depth - Slop) / total) : glm::vec3(0.0f);
    const glm::vec3 velocityA = bodyA ? bodyA->m_velocity : glm::vec3(0.0f);
    const glm::vec3 velocityB = bodyB ? bodyB->m_velocity : glm::vec3(0.0f);
    const float closing = glm::dot(velocityA - velocityB, p->Normal);
    const glm::vec3 impulse = closing < 0.0f ? p->Normal * (-closing / total) : glm::vec3(0.0f);
    if (!sunk && closing >= 0.0f) {
        return false;
    }
    if (bodyA) {
        MoveBody(*bodyA, a, push * weightA, impulse * weightA);
    }
    if (bodyB) {
        MoveBody(*bodyB, b, -push * weightB, -impulse * weightB);
    }
    return sunk;
}

// Moves a body and its entry (frozen axes keep their place) and changes its velocity.
void Physics::MoveBody(Rigidbody& body, Entry& entry, const glm::vec3& offset, const glm::vec3& change) {
    glm::vec3 shift = offset;
    for (int axis = 0; axis < 3; ++axis) {
        if (body.m_constraints & (FreezePositionX << axis)) {
            shift[axis] = 0.0f;
        }
    }
    Transform& transform = *body.GetTransform();
    transform.SetPosition(transform.Position() + shift);
    entry.Now = entry.Now.Translated(shift);
    entry.Self->m_previousCenter += shift;
    body.m_velocity += change;
    body.ApplyConstraints();
}

// A dynamic body that went right through a solid within one step goes back along its
// move to where it first touched it, so that the push-out keeps it on the side it came
// from. The first touching sample of the sweep is narrowed down by halving.
void Physics::RewindThrough(Entry& a, Entry& b) {
    const glm::vec3 relative = a.Moved - b.Moved;
    // Going right through takes a move longer than the two shapes are thin together.
    if (glm::length(relative) < a.Now.Thickness() + b.Now.Thickness() || Overlaps(a.Now, b.Now)) {
        return;
    }
    const float spacing = std::max(0.5f * std::max(a.Now.Thickness(), b.Now.Thickness()), 1e-3f);
    const int samples =
        std::clamp(static_cast<int>(std::ceil(glm::length(relative) / spacing)), 1, MaxSweepSamples);
    const auto touchesAt = [&](float behind) {
        return Overlaps(a.Now.Translated(-relative * behind), b.Now);
    };
    float apart = 1.0f;
    float touching = -1.0f;
    for (int k = 0; k <= samples; ++k) {
        const float behind = 1.0f - static_cast<float>(k) / static_cast<float>(samples);
        if (touchesAt(behind)) {
            touching = behind;
            break;
        }
        apart = behind;
    }
    if (touching < 0.0f) {
        return;
    }
    for (int i = 0; i < RewindHalvings && apart > touching; ++i) {
        const float middle = 0.5f * (apart + touching);
        (touchesAt(middle) ? touching : apart) = middle;
    }
    if (Rigidbody* body = IsDynamic(a.Body) ? a.Body : nullptr) {
        MoveBody(*body, a, -a.Moved * touching, glm::vec3(0.0f));
    }
    if (Rigidbody* body = IsDynamic(b.Body) ? b.Body : nullptr) {
        MoveBody(*body, b, -b.Moved * touching, glm::vec3(0.0f));
    }
}

// Contacts that ended send exits (triggers only); new ones send enters. Contacts of a
// collider reset since the last step end, and start again if they still touch.
void Physics::Compare() {
    std::sort(m_found.begin(), m_found.end(),
              [](const Contact& a, const Contact& b) { return Before(a, b); });
    const auto wasReset = [](const Contact& c) {
        const Collider* a = c.A.Get();
        const Collider* b = c.B.Get();
        return (a && a->m_resetContacts) || (b && b->m_resetContacts);
    };
    const auto contains = [](const std::vector<Contact>& list, const Contact& c) {
        return std::binary_search(list.begin(), list.end(), c,
                                  [](const Contact& x, const Contact& y) { return Before(x, y); });
    };
    m_pending.clear();
    for (const Contact& old : m_contacts) {
        if (old.Trigger && (wasReset(old) || !contains(m_found, old))) {
            m_pending.push_back(Pending{Event::TriggerExit, old});
        }
    }
    for (const Contact& now : m_found) {
        if (wasReset(now) || !contains(m_contacts, now)) {
            m_pending.push_back(Pending{now.Trigger ? Event::TriggerEnter : Event::CollisionEnter, now});
        }
    }
    for (const Handle<Collider>& reset : m_reset) {
        if (Collider* collider = reset.Get()) {
            collider->m_resetContacts = false;
        }
    }
    m_reset.clear();
    m_contacts.swap(m_found);
}

void Physics::Deliver() {
    for (std::size_t i = 0; i < m_pending.size(); ++i) {
        const Pending& p = m_pending[i];
        Send(p.What, p.Pair.ObjectA, p.Pair.B);
        Send(p.What, p.Pair.ObjectB, p.Pair.A);
    }
    m_pending.clear();
}

// Calls every enabled contact receiver of the target object while it is alive (one marked
// for destruction still hears how its contacts end); the object and the other collider are
// looked up again before each call, as a callback may deactivate or destroy either, or add
// a receiver. `other` is null when that collider is already freed.
void Physics::Send(Event what, const Handle<GameObject>& target, const Handle<Collider>& other) {
    static constexpr std::string_view Names[] = {"OnTriggerEnter", "OnTriggerExit", "OnCollisionEnter"};
    for (std::size_t i = 0;; ++i) {
        GameObject* object = target.Get();
        if (!object || i >= object->ContactReceivers().size()) {
            return;
        }
        Behaviour* behaviour = object->ContactReceivers()[i];
        if (!behaviour->Enabled()) {
            continue;
        }
        Collider* with = other.Get();
        Guard::Call(behaviour, Names[static_cast<int>(what)], [&] {
            switch (what) {
            case Event::TriggerEnter:
                behaviour->OnTriggerEnter(with);
                break;
            case Event::TriggerExit:
                behaviour->OnTriggerExit(with);
                break;
            case Event::CollisionEnter:
                behaviour->OnCollisionEnter(with);
                break;
            }
        });
    }
}

} // namespace engine
